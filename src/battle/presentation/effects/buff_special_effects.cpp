/*
 * Drives buff visuals from the state of the units that the buff links. Init stores a copy of the
 * buff and then calls OnInit, where a subclass prepares its parts; the late updates do nothing
 * until that has happened. From then on they look the units up through the stored entities, and a
 * unit that can't be found leaves the visual as it last was.
 */
#include "battle/presentation/effects/buff_special_effects.h"

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/presentation/bone_position_reader_system.h"
#include "battle/presentation/effect_animation_manager.h"
#include "engine/assets/prefab.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/render/renderer.h"

namespace hx {

namespace {

// Checks for a transform first, because the bone reader throws for an entity without a position.
// Callers get an empty result instead and can skip the frame.
std::optional<Vec3> FindBonePosition(const World& world, Entity unit, BoneType bone) {
    if (!world.Has<LocalTransform>(unit)) return std::nullopt;
    return BonePositionReaderSystem::GetTargetBoneWorldPosition(world, unit, bone);
}

}  // namespace

REGISTER_COMPONENT(BuffSpecialEffectBase);
REGISTER_COMPONENT(BuffSpecialEffectKuangBao);
REGISTER_COMPONENT(BuffSpecialEffectStealHealth);
REGISTER_COMPONENT(BonePositionFollowBehaviour);

void BuffSpecialEffectBase::Init(const BuffComponent& buffComponent, Entity entity) {
    initBuffComponent = buffComponent;
    buffEntity = entity;
    isInited = true;
    OnInit();
}

void BuffSpecialEffectKuangBao::OnInit() {
    // Init runs again on a pooled object, so a manager that is already there is taken over.
    _effectAnimationManager = GetObject().GetOrAddComponent<EffectAnimationManager>();
}

void BuffSpecialEffectKuangBao::LateUpdate() {
    if (!isInited) return;
    if (const auto* carrier = GetWorld().TryGet<AttributeComponent>(initBuffComponent.actionFlow.targetEntity)) {
        // The glow is the missing share of HP: an HPPercent of 0.3 gives 0.7. The clamp holds it
        // at 0 when HP is above full.
        _effectAnimationManager->SetShaderFloat(ShaderProperty::ColorLerp, Clamp01(1 - carrier->HPPercent()));
    }
}

void BuffSpecialEffectStealHealth::Describe(Fields& fields) {
    fields("effect", _effect)("footCircleTemplate", _footCircleTemplate)("chainEffect", _chainEffect);
}

void BuffSpecialEffectStealHealth::OnInit() {
    // Made once and kept, so a reused object doesn't gather a second circle.
    if (_footCircleTemplate && !_selfFootCircle) _selfFootCircle = _footCircleTemplate->Instantiate(GetTransform());
}

void BuffSpecialEffectStealHealth::LateUpdate() {
    if (!isInited) return;
    GetTransform().SetLocalScale(VEC_ONE);  // the chain's length must not grow with its carrier

    const ActionFlow& flow = initBuffComponent.actionFlow;
    const std::optional<Vec3> target = FindBonePosition(GetWorld(), flow.targetEntity, BoneType::Chest);
    const std::optional<Vec3> owner = FindBonePosition(GetWorld(), flow.ownerEntity, BoneType::Chest);
    if (!target || !owner) return;

    // The chain is turned from carrier to owner and stretched along x. At a distance of 5 the
    // scale is {5, 1, 1}, and the shader gets the same 5 as ScaleX.
    const float length = Distance(*target, *owner);
    _effect->SetRotation(ECSHelper::GetRotationByDir(*owner - *target));
    _effect->SetLocalScale({length, 1, 1});
    _chainEffect->Overrides().SetFloat(ShaderProperty::ScaleX, length);
    const auto* ownerBody = GetWorld().TryGet<RenderDataComponent>(flow.ownerEntity);
    // The circle takes its size from the owner's body, not from the carrier's.
    if (ownerBody && _selfFootCircle) _selfFootCircle->GetTransform().SetLocalScale(Vec3(ownerBody->scaleInWorld));
}

void BonePositionFollowBehaviour::Describe(Fields& fields) { fields("target", _target)("boneType", _boneType); }

void BonePositionFollowBehaviour::LateUpdate() {
    if (!_buff->isInited) return;
    const Entity carrier = _buff->initBuffComponent.actionFlow.targetEntity;
    if (const std::optional<Vec3> position = FindBonePosition(_buff->GetWorld(), carrier, _boneType))
        _target->SetPosition(*position);
}

}  // namespace hx

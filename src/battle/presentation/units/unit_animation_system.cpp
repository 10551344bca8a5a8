#include "battle/presentation/units/unit_animation_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/records/animation_component.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/bullets/bullet_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/unit.h"
#include "battle/data/records/visibility_components.h"
#include "battle/flow/time_system.h"
#include "battle/presentation/bone_position_reader_system.h"
#include "battle/presentation/effect_animation_manager.h"
#include "battle/presentation/effects/order_pendants.h"
#include "battle/presentation/units/hurt_effect_player.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/constant_template.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/ecs/local_transform.h"
#include "engine/navigation/agent.h"
#include "engine/render/renderer.h"

namespace hx {

namespace {

/// How far into its clip a body starts when it comes back into view.
constexpr float RESUME_OFFSET_SECONDS = 1.5f;
constexpr float TURNING_SPEED = 0.1f;
constexpr float SMOKE_SPEED_BONUS = 0.1f;
/// Behind everything that stands.
constexpr int CORPSE_ORDER = 100;
/// How many renderers ahead of the one that it orders the walk asks for: about as many as the memory serves at once.
constexpr size_t REORDERS_AHEAD = 8;

// The offset of a field of a class with virtual functions is still a constant, and the only way to find a field of an
// object that may be gone without touching the object.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
void FetchOrder(const Ref<Renderer>& renderer) {
    renderer.PrefetchLife();
    renderer.PrefetchTarget(offsetof(Renderer, sortingOrder));
}
#pragma clang diagnostic pop

}  // namespace

void UnitAnimationSystem::OnCreate() { _lookup = ComponentLookupContainer(GetWorld()); }

void UnitAnimationSystem::OnUpdate() {
    if (GetWorld().Held<BattlePhase>().isPlayingBossComing) {
        // The entrance paces its cast itself meanwhile.
        _trustsShown = false;
        return;
    }
    const auto& clock = GetWorld().Singleton<TimeSystem::Singleton>();
    _deltaTime = clock.deltaTime;
    _cameraPosZ = MainCameraZ();
    _standardMoveSpeed = static_cast<float>(ConstantTemplateManager::Template().StandardMoveSpeed);

    _reorders.clear();
    GetWorld()
        .Each<Ref<Animator>, AnimationComponent, const CombatComponent, const VisibleUpdateComponent,
              const Ref<EffectAnimationManager>, const Ref<Renderer>, const AttributeComponent, const UnitBrain,
              RenderDataComponent, const LocalTransform, const AgentSteering, const AgentBody>([&](
            Entity unit, const Ref<Animator>& animator, AnimationComponent& animation, const CombatComponent& combat,
            const VisibleUpdateComponent& visibility, const Ref<EffectAnimationManager>& effects,
            const Ref<Renderer>& renderer, const AttributeComponent& attributes, const UnitBrain& brain,
            RenderDataComponent& renderData, const LocalTransform& transform, const AgentSteering& steering,
            const AgentBody& body) __attribute__((always_inline)) {
            // Its life is read once: following the handle would read it again.
            Animator* const shown = animator.Get();
            if (!shown) return;
            UpdateUnit({.entity = unit,
                        .animator = *shown,
                        .renderer = renderer,
                        .effects = effects,
                        .animation = animation,
                        .combat = combat,
                        .attributes = attributes,
                        .brain = brain,
                        .renderData = renderData,
                        .transform = transform,
                        .visibility = visibility,
                        .steering = steering,
                        .body = body});
        });
    ReorderBodies();
    _trustsShown = true;
    OrderBullets();
    OrderBuffEffects();
}

void UnitAnimationSystem::UpdateUnit(const UnitRecords& unit) {
    ApplyClip(unit);
    if (unit.combat.beAttackThisFrame || unit.animation.isPlayingHurt)
        ReactToHit(unit.entity, unit.animator, unit.animation, unit.combat, unit.renderData);
    RequestClip(unit);
    UpdateAttachments(unit);

    if (!unit.renderData.isFlashShown) {
        ShaderValues& values = unit.renderer->Overrides();
        values.SetFloat(ShaderProperty::OverlayIntensity, unit.renderData.hurtEffectIntensity);
        values.SetVector(ShaderProperty::OverlayColor, unit.renderData.hurtEffectColor);
        unit.renderData.isFlashShown = true;
    }
    SetLayer(unit);
}

inline void UnitAnimationSystem::ApplyClip(const UnitRecords& unit) const {
    AnimationComponent& animation = unit.animation;
    animation.actionSpeedRate = unit.attributes.GetFloatValue(AttributeType::ActionSpeedRate);
    animation.UpdateTime(_deltaTime);

    if (std::exchange(animation.changeAnimationThisFrame, false)) {
        const float start = std::exchange(animation.resumeAnimationThisFrame, false) ? RESUME_OFFSET_SECONDS : 0;
        if (unit.visibility.isVisible) unit.animator.CrossFade(animation.currentName, animation.crossTime, start);
    }
    // The animator follows the battle clock's pace on top of this.
    const float speed =
        unit.combat.CanAnimationUpdate() ? (animation.isPlayingHurt ? 1 : animation.finalAnimationSpeed()) : 0;
    // The speed rarely changes, and an animator out of view is not visited otherwise.
    const auto bits = std::bit_cast<uint32_t>(speed);
    if (_trustsShown && animation.shownSpeedBits == bits) return;
    unit.animator.SetSpeed(speed);
    animation.shownSpeedBits = bits;
}

void UnitAnimationSystem::ReactToHit(Entity unit, Animator& animator, AnimationComponent& animation,
                                     const CombatComponent& combat, const RenderDataComponent& renderData) const {
    if (combat.beAttackThisFrame) {
        animation.TryPlayHurt(animator);
        const bool maySquash = _lookup.campLookup[unit].camp == UnitCampType::Red && renderData.canPlayHurtEffect &&
                               combat.CanAnimationUpdate();
        if (maySquash && !animation.isPlayingHurt) {
            GetWorld().Get<Ref<HurtEffectPlayer>>(unit)->PlayHurtEffect(GetWorld());
            animation.mayBeSquashed = true;
        }
    }
    if (animation.isPlayingHurt && animation.IsHurtPlayFinish()) animation.StopPlayHurtAndResume(animator);
}

inline void UnitAnimationSystem::RequestClip(const UnitRecords& unit) const {
    AnimationComponent& animation = unit.animation;
    if (!RequestStateClip(unit)) {
        // In the other states the body's scale is others' to set, so what this system gave it last no longer counts.
        animation.shownFaceToRight.reset();
        return;
    }
    // Besides this system only the squash sets the body's scale, and while none plays the scale holds this facing.
    if (!animation.mayBeSquashed && animation.shownFaceToRight == animation.isFaceToRight()) return;
    ApplyFacing(unit.entity, unit.animator, animation);
}

inline bool UnitAnimationSystem::RequestStateClip(const UnitRecords& unit) const {
    AnimationComponent& animation = unit.animation;
    switch (unit.brain.State()) {
        case UnitBrainState::Idle: animation.PlayAnimation(UnitClip::Idle, false, 1); return true;
        case UnitBrainState::Move:
        case UnitBrainState::Follow:
        case UnitBrainState::RunAway: {
            animation.PlayAnimation(UnitClip::Walk, false, unit.attributes.FinalMS() / _standardMoveSpeed);
            const float sideways = unit.body.velocity.x;
            if (std::abs(sideways) > TURNING_SPEED) animation.SetFace(sideways >= 0);
            return true;
        }
        case UnitBrainState::Attack:
            if (animation.IsCurrent(UnitClip::Walk)) animation.PlayAnimation(UnitClip::Idle, false, 1);
            if (const LocalTransform* target = _lookup.transformLookup.TryGet(unit.combat.targetEntity)) {
                animation.SetFace(target->position.x >= unit.transform.position.x);
            }
            return true;
        case UnitBrainState::Dead:
        case UnitBrainState::Born:
        case UnitBrainState::Rescue: RequestPassingClip(unit.entity, unit.brain.State(), animation); return false;
        case UnitBrainState::BuffAnimState:
        case UnitBrainState::Settlement: return false;  // the buff or the settlement chooses the clip
    }
    return false;
}

void UnitAnimationSystem::RequestPassingClip(Entity unit, UnitBrainState state, AnimationComponent& animation) const {
    switch (state) {
        case UnitBrainState::Dead: {
            const bool vanishes =
                _lookup.unitUidLookup[unit].isSummon() && animation.HasAnimation(AnimationName::DISAPPEAR);
            animation.PlayAnimation(vanishes ? UnitClip::Disappear : UnitClip::Die, true, 1);
            return;
        }
        case UnitBrainState::Born:
            if (animation.HasAnimation(AnimationName::BORN)) animation.PlayAnimation(UnitClip::Born, false, 1);
            return;
        case UnitBrainState::Rescue: animation.PlayAnimation(UnitClip::Rescue, false, 1); return;
        default: return;
    }
}

void UnitAnimationSystem::ApplyFacing(Entity unit, Animator& animator, AnimationComponent& animation) const {
    const bool toRight = animation.isFaceToRight();
    if (animation.mayBeSquashed) {
        const auto* squash = GetWorld().TryGet<Ref<HurtEffectPlayer>>(unit);
        animation.mayBeSquashed = squash && *squash && (*squash)->IsPlaying();
    }
    // This also takes back what a squash left of its last frame.
    animator.GetTransform().SetLocalScale({toRight ? 1 : -1, 1, 1});
    animation.shownFaceToRight = toRight;
}

inline void UnitAnimationSystem::UpdateAttachments(const UnitRecords& unit) const {
    // The effects are told only of changes, as they would do nothing with the same state again: the shield takes its
    // position only as it is made.
    const bool showsShield = unit.attributes.Shield > 0 && unit.combat.isAlive;
    if (unit.animation.isShieldShown != showsShield) ShowShield(unit.entity, unit.animation, unit.effects, showsShield);
    const bool showsSmoke = unit.steering.FollowPlayerAccSpeed > SMOKE_SPEED_BONUS;
    if (unit.animation.isRunSmokeShown != showsSmoke) {
        unit.animation.isRunSmokeShown = showsSmoke;
        unit.effects->SetRunSmokeVisible(GetWorld(), showsSmoke);
    }
}

void UnitAnimationSystem::ShowShield(Entity unit, AnimationComponent& animation,
                                     const Ref<EffectAnimationManager>& effects, bool shows) const {
    animation.isShieldShown = shows;
    const Vec3 chest =
        shows ? BonePositionReaderSystem::GetTargetBoneWorldPosition(_lookup, unit, BoneType::Chest) : VEC_ZERO;
    effects->SetShieldVisible(GetWorld(), shows, chest);
}

inline void UnitAnimationSystem::SetLayer(const UnitRecords& unit) {
    const bool stands = unit.combat.isAlive || unit.brain.stateTime < unit.animation.deathTimeLength();
    const int order =
        stands ? GetOrder(unit.transform.position.z, unit.renderData.finalOrderOffset, _cameraPosZ) : CORPSE_ORDER;
    // Most units keep their order from frame to frame, and the renderer is not visited otherwise.
    if (_trustsShown && unit.combat.isAlive && unit.renderData.shownOrder == order) return;
    _reorders.push_back({&unit.renderer, &unit.renderData, order});
}

void UnitAnimationSystem::ReorderBodies() {
    // Records stay where they are until the system ends, and nothing else orders these bodies meanwhile.
    for (size_t ahead = 0; ahead < std::min(REORDERS_AHEAD, _reorders.size()); ++ahead) {
        FetchOrder(*_reorders[ahead].renderer);
    }
    for (size_t next = 0; next < _reorders.size(); ++next) {
        if (next + REORDERS_AHEAD < _reorders.size()) FetchOrder(*_reorders[next + REORDERS_AHEAD].renderer);
        const Reorder& reorder = _reorders[next];
        (*reorder.renderer)->sortingOrder = reorder.order;
        reorder.renderData->shownOrder = reorder.order;
    }
}

void UnitAnimationSystem::OrderBullets() const {
    GetWorld().Each<BulletComponent, LocalTransform, Ref<EffectAnimationManager>>(
        [this](Entity, const BulletComponent& bullet, const LocalTransform& transform, const auto& effects) {
            const ExecutionCreateBulletTemplateData& row = bullet.templateData();
            if (effects && row.IsSortPlayerLayer) {
                effects->SetOrder(GetOrder(transform.position.z, -row.SortOrderOffset, _cameraPosZ));
            }
        });
}

void UnitAnimationSystem::OrderBuffEffects() const {
    GetWorld().Each<Ref<RendererOrderPendant>, BuffComponent>(
        [this](Entity, const auto& pendant, const BuffComponent& buff) {
            const Entity carrier = buff.actionFlow.targetEntity;
            const RenderDataComponent* renderData = _lookup.renderDataLookup.TryGet(carrier);
            if (!pendant || !renderData) return;
            pendant->SetOrder(
                GetOrder(_lookup.transformLookup[carrier].position.z, renderData->finalOrderOffset, _cameraPosZ));
        });
}

}  // namespace hx

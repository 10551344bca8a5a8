#include "battle/presentation/units/unit_animation_system.h"

#include <cmath>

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

void ApplyFacing(const AnimationComponent& animation, Transform& body) {
    body.SetLocalScale({animation.isFaceToRight() ? 1 : -1, 1, 1});
}

}  // namespace

void UnitAnimationSystem::OnCreate() { _lookup = ComponentLookupContainer(GetWorld()); }

void UnitAnimationSystem::OnUpdate() {
    if (BattlePhase::Current().isPlayingBossComing) return;
    const auto& clock = GetWorld().Singleton<TimeSystem::Singleton>();
    _deltaTime = clock.deltaTime;
    _cameraPosZ = MainCameraZ();

    GetWorld().Each<Ref<Animator>, AnimationComponent, CombatComponent, VisibleUpdateComponent>(
        [this](Entity unit, const Ref<Animator>& animator, const auto&...) {
            if (animator) UpdateUnit(unit, *animator);
        });
    OrderBullets();
    OrderBuffEffects();
}

void UnitAnimationSystem::UpdateUnit(Entity unit, Animator& animator) {
    ApplyClip(unit, animator);
    ReactToHit(unit, animator);
    RequestClip(unit, animator.GetTransform());
    UpdateAttachments(unit);

    const RenderDataComponent& renderData = _lookup.renderDataLookup[unit];
    Renderer& renderer = *GetWorld().Get<Ref<Renderer>>(unit);
    renderer.Overrides().SetFloat(ShaderProperty::OverlayIntensity, renderData.hurtEffectIntensity);
    renderer.Overrides().SetVector(ShaderProperty::OverlayColor, renderData.hurtEffectColor);
    SetLayer(unit, renderer);
}

void UnitAnimationSystem::ApplyClip(Entity unit, Animator& animator) const {
    AnimationComponent& animation = _lookup.animationLookup[unit];
    animation.actionSpeedRate = _lookup.attributeLookup[unit].GetFloatValue(AttributeType::ActionSpeedRate);
    animation.UpdateTime(_deltaTime);

    if (std::exchange(animation.changeAnimationThisFrame, false)) {
        const float start = std::exchange(animation.resumeAnimationThisFrame, false) ? RESUME_OFFSET_SECONDS : 0;
        if (GetWorld().Get<VisibleUpdateComponent>(unit).isVisible) {
            animator.CrossFade(animation.currentName, animation.crossTime, start);
        }
    }
    // The animator follows the battle clock's pace on top of this.
    const float speed = animation.isPlayingHurt ? 1 : animation.finalAnimationSpeed();
    animator.SetSpeed(_lookup.combatLookup[unit].CanAnimationUpdate() ? speed : 0);
}

void UnitAnimationSystem::ReactToHit(Entity unit, Animator& animator) const {
    AnimationComponent& animation = _lookup.animationLookup[unit];
    const CombatComponent& combat = _lookup.combatLookup[unit];
    if (combat.beAttackThisFrame) {
        animation.TryPlayHurt(animator);
        const bool maySquash = _lookup.campLookup[unit].camp == UnitCampType::Red &&
                               _lookup.renderDataLookup[unit].canPlayHurtEffect && combat.CanAnimationUpdate();
        if (maySquash && !animation.isPlayingHurt) GetWorld().Get<Ref<HurtEffectPlayer>>(unit)->PlayHurtEffect();
    }
    if (animation.isPlayingHurt && animation.IsHurtPlayFinish()) animation.StopPlayHurtAndResume(animator);
}

void UnitAnimationSystem::RequestClip(Entity unit, Transform& body) const {
    AnimationComponent& animation = _lookup.animationLookup[unit];
    switch (_lookup.brainLookup[unit].State()) {
        case UnitBrainState::Idle:
            animation.PlayAnimation(AnimationName::IDLE, false, 1);
            return ApplyFacing(animation, body);
        case UnitBrainState::Move:
        case UnitBrainState::Follow:
        case UnitBrainState::RunAway: {
            const auto standardSpeed = static_cast<float>(ConstantTemplateManager::Template().StandardMoveSpeed);
            animation.PlayAnimation(AnimationName::WALK, false,
                                    _lookup.attributeLookup[unit].FinalMS() / standardSpeed);
            const float sideways = _lookup.agentBodyLookup[unit].velocity.x;
            if (std::abs(sideways) > TURNING_SPEED) animation.SetFace(sideways >= 0);
            return ApplyFacing(animation, body);
        }
        case UnitBrainState::Attack:
            if (animation.currentName == AnimationName::WALK) animation.PlayAnimation(AnimationName::IDLE, false, 1);
            if (const LocalTransform* target =
                    _lookup.transformLookup.TryGet(_lookup.combatLookup[unit].targetEntity)) {
                animation.SetFace(target->position.x >= _lookup.transformLookup[unit].position.x);
            }
            return ApplyFacing(animation, body);
        case UnitBrainState::Dead: {
            const bool vanishes =
                _lookup.unitUidLookup[unit].isSummon() && animation.HasAnimation(AnimationName::DISAPPEAR);
            return animation.PlayAnimation(vanishes ? AnimationName::DISAPPEAR : AnimationName::DIE, true, 1);
        }
        case UnitBrainState::Born:
            if (animation.HasAnimation(AnimationName::BORN)) animation.PlayAnimation(AnimationName::BORN, false, 1);
            return;
        case UnitBrainState::Rescue: return animation.PlayAnimation(AnimationName::RESCUE, false, 1);
        case UnitBrainState::BuffAnimState:
        case UnitBrainState::Settlement: return;  // the buff or the settlement chooses the clip
    }
}

void UnitAnimationSystem::UpdateAttachments(Entity unit) const {
    EffectAnimationManager& effects = *GetWorld().Get<Ref<EffectAnimationManager>>(unit);
    if (_lookup.attributeLookup[unit].Shield > 0 && _lookup.combatLookup[unit].isAlive) {
        effects.SetShieldVisible(true,
                                 BonePositionReaderSystem::GetTargetBoneWorldPosition(_lookup, unit, BoneType::Chest));
    } else {
        effects.SetShieldVisible(false, VEC_ZERO);
    }
    effects.SetRunSmokeVisible(_lookup.agentSteeringLookup[unit].FollowPlayerAccSpeed > SMOKE_SPEED_BONUS);
}

void UnitAnimationSystem::SetLayer(Entity unit, Renderer& renderer) const {
    const bool stands = _lookup.combatLookup[unit].isAlive ||
                        _lookup.brainLookup[unit].stateTime < _lookup.animationLookup[unit].deathTimeLength;
    const float z = _lookup.transformLookup[unit].position.z;
    renderer.sortingOrder =
        stands ? GetOrder(z, _lookup.renderDataLookup[unit].finalOrderOffset, _cameraPosZ) : CORPSE_ORDER;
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

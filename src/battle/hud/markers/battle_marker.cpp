/*
 * Drives one skeleton in two modes: sized to a unit and looping, or put at a point and played
 * once. Update hides the skeleton in each frame outside a fight and never shows it again; only the
 * two mode setters do that. SetTargetMode (for a unit) and SetPlayer read render data through the
 * world, so SetWorld has to come before them, and SetPlayer before the first point that should
 * carry its shift.
 */
#include "battle/hud/markers/battle_marker.h"

#include "battle/data/records/battle_phase.h"
#include "battle/data/records/render_data_component.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/animation/tween_animation.h"
#include "engine/ecs/world.h"
#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(BattleMarker);

void BattleMarker::Awake() {
    skeletonAnimation = GetComponentInChildren<SkeletonAnimation>(true);
    skeletonAnimation->GetObject().SetActive(false);
}

void BattleMarker::Update() {
    // A mark shows only while the fight of the units that it marks runs.
    if (!_world || _world->Held<BattlePhase>().stateType != BattleStateType::Battling) {
        skeletonAnimation->GetObject().SetActive(false);
    }
}

void BattleMarker::SetTargetMode(Entity entity) {
    // The loop starts on the way into following; a change from one unit to another lets it run on.
    if (!isTargetFollowMode) Play("idle2", true);
    if (entity && entity == targetEntity) return;
    targetEntity = entity;
    isTargetFollowMode = static_cast<bool>(entity);
    skeletonAnimation->GetObject().SetActive(isTargetFollowMode);
    if (!entity) return;
    offset = FeetOffset(entity);
    GetTransform().SetLocalScale(Vec3(_world->Get<RenderDataComponent>(entity).scaleInWorld));
}

void BattleMarker::SetPositionMode(Vec3 position) {
    Play("idle", false);
    GetTransform().SetPosition(position + playerOffset);
    GetTransform().SetLocalScale(VEC_ONE);
    isTargetFollowMode = false;
    targetEntity = {};
    skeletonAnimation->GetObject().SetActive(true);
}

void BattleMarker::SetPlayer(Entity entity) { playerOffset = FeetOffset(entity); }

// Only z is shifted: an orderOffset of 0.5 gives (0, 0, -0.5).
Vec3 BattleMarker::FeetOffset(Entity unit) const { return {0, 0, -_world->Get<RenderDataComponent>(unit).orderOffset}; }

void BattleMarker::Play(std::string_view clip, bool loop) {
    skeletonAnimation->Tracks().Play(0, clip, loop);
    for (const auto& animation : skeletonAnimation->GetObject().GetComponents<TweenAnimation>()) animation->Play();
}

}  // namespace hx

/*
 * Counts down a timer for each entity and, when it runs out, tests the entity against the camera's
 * bounds and switches its scene object only if the answer has changed. It works only while the
 * phase is Battling and there is a main camera; otherwise timers and objects stay as they are.
 */
#include "battle/presentation/upkeep/visible_update_system.h"

#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/visibility_components.h"
#include "battle/flow/time_system.h"
#include "engine/ecs/local_transform.h"
#include "engine/render/camera.h"

namespace hx {

namespace {

constexpr float InViewCheckInterval = 5;
constexpr float OutViewCheckInterval10 = 1;
constexpr float OutViewCheckInterval5 = 0.3f;
constexpr float OutViewCheckInterval1 = 0.15f;

float OutOfViewInterval(float distance) {
    constexpr float FAR = 10;
    constexpr float NEAR = 5;
    // Both limits belong to the nearer band: a distance of 10 gives 0.3 and one of 5 gives 0.15.
    if (distance > FAR) return OutViewCheckInterval10;
    return distance > NEAR ? OutViewCheckInterval5 : OutViewCheckInterval1;
}

}  // namespace

void VisibleUpdateSystem::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    World& world = GetWorld();
    const BattlePhase phase = world.Held<BattlePhase>();
    if (phase.stateType != BattleStateType::Battling || !camera) return;
    const Vec4 bounds = ECSHelper::GetLBRTBounds(*camera);
    const float deltaTime = world.Singleton<TimeSystem::Singleton>().deltaTime;

    world.Each<VisibleUpdateComponent, LocalTransform>(
        [&](Entity entity, VisibleUpdateComponent& visibility, const LocalTransform& transform) {
            visibility.checkInterval -= deltaTime;
            if (visibility.checkInterval > 0) return;
            float distance = 0;
            // A boss's entrance skips the view test and leaves distance at 0, which goes unused,
            // since a visible entity takes InViewCheckInterval.
            const bool isVisible =
                phase.isPlayingBossComing ||
                ECSHelper::IsInCameraView(transform.position, bounds, distance, visibility.outerCheckDistance);
            visibility.checkInterval = isVisible ? InViewCheckInterval : OutOfViewInterval(distance);
            if (std::exchange(visibility.isVisible, isVisible) != isVisible)
                ECSHelper::SetGOActive(entity, isVisible, world);
        });
}

}  // namespace hx

#include "battle/presentation/markers/unit_pos_hint_system.h"

#include <cmath>

#include "battle/combat/loot/drop_system.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "battle/presentation/visibility_components.h"
#include "engine/ecs/local_transform.h"
#include "engine/render/camera.h"
#include "ui/framework/ui_manager.h"

namespace hx {

namespace {

/// Returns whether the target is in view.
bool PointAt(Vec3 target, const Camera& camera, LocalTransform& hint) {
    Vec3 clip;
    const bool isInView =
        ECSHelper::IsInCameraView(target, camera.WorldToCameraMatrix(), camera.ProjectionMatrix(), true, clip);
    const float reach = std::max(std::abs(clip.x), std::abs(clip.y));
    if (!isInView && reach > 0) clip /= reach;

    const Vec3 canvasOffset = UIManager::Instance().UIRoot().Position();
    hint.position = canvasOffset + clip * canvasOffset;
    hint.rotation = AngleAxis(std::atan2(clip.y, clip.x) * RAD_TO_DEG, VEC_FORWARD);
    return isInView;
}

}  // namespace

void UnitPosHintSystem::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (BattlePhase::Current().stateType != BattleStateType::Battling || !camera) return;
    World& world = GetWorld();
    const bool hasScissor = world.Singleton<DropSystem::Singleton>().GetAvailableScissorCount() > 0;

    world.Each<UnitPosHintComponent, ActiveGOComponent, LocalTransform>(
        [&](Entity entity, UnitPosHintComponent& hint, ActiveGOComponent& state, LocalTransform& transform) {
            const LocalTransform* target = world.TryGet<LocalTransform>(hint.targetEntity);
            if (!target) return;
            const bool isPointless = hint.type == UnitPosHintType::Rescue && !hasScissor;
            hint.isInScreen = PointAt(target->position, *camera, transform) || isPointless;
            if (hint.isInScreen != state.isActive) return;
            state.isActive = !hint.isInScreen;
            ECSHelper::SetGOActive(entity, state.isActive, world);
        });
}

}  // namespace hx

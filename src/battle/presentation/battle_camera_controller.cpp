/*
 * Places the battle camera and widens its view. Awake takes the angle, offset and field of view
 * from shared settings and works out the bounds that LookAtPosition keeps to. UpdateFollow ignores
 * those bounds, and it runs only when called from outside. GrowView changes the view size over
 * several frames, while the two visible ground corners are refreshed every LateUpdate.
 */
#include "battle/presentation/battle_camera_controller.h"

#include <cmath>

#include "app/screen_size.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/battle_phase.h"
#include "config/constant_template.h"
#include "engine/ecs/world.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"

namespace hx {

REGISTER_COMPONENT(BattleCameraController);

void BattleCameraController::Describe(Fields& fields) { fields("camera", camera)("mapSize", mapSize); }

void BattleCameraController::Awake() {
    GetTransform().SetEulerAngles(ECSHelper::GetStandardEulerAngle());
    followOffset = ECSHelper::GetCameraOffset();
    camera->fieldOfView = static_cast<float>(ConstantTemplateManager::Template().BattleCameraFOV);
    // Set before UpdateBounding, which needs it for the width of the view.
    screenAspectRatio = ScreenSize::aspectRatio;
    UpdateBounding(mapSize);
    // A drag arrives in pixels of the virtual screen, which is as tall as the camera's view.
    screenMoveRatio = 2 * camera->orthographicSize / static_cast<float>(VirtualScreen::Size().y);
}

// The tilt stretches the view's depth on the ground. With size 10, aspect 0.5 and a tilt of 30
// degrees, half the view is 5 by 20, so a 40 by 40 map leaves x from -15 to 15 and a single z, the
// camera offset's own.
void BattleCameraController::UpdateBounding(Vec2 size) {
    const float tilt = ECSHelper::GetStandardEulerAngle().x * DEG_TO_RAD;
    const Vec2 halfView{camera->orthographicSize * screenAspectRatio, camera->orthographicSize / std::sin(tilt)};
    const Vec2 room = size / 2.f - halfView;
    const float offsetZ = ECSHelper::GetCameraOffset().z;
    bounding = {-room.x, room.x, offsetZ - room.y, offsetZ + room.y};
}

void BattleCameraController::SetFollowMode(Ref<Transform> target) {
    followTarget = std::move(target);
    mode = CameraMode::Follow;
}

void BattleCameraController::UpdateFollow() {
    if (followTarget) GetTransform().SetPosition(followTarget->Position() + followOffset);
}

Vec3 BattleCameraController::BoundPosition(Vec3 position) const {
    return {std::min(std::max(position.x, bounding.x), bounding.y), position.y,
            std::min(std::max(position.z, bounding.z), bounding.w)};
}

void BattleCameraController::LookAtPosition(Vec3 position) {
    const Vec3 towardsCamera = ECSHelper::GetCameraOffsetNormalized();
    // Going back along the view line by this distance climbs exactly the rig's height: at height
    // 20 and a y of 0.8 it is 25.
    const float distance = GetTransform().Position().y / towardsCamera.y;
    camera->GetTransform().SetPosition(BoundPosition(position + towardsCamera * distance));
}

void BattleCameraController::UpdateViewInfo() {
    const Ref<Camera> main = Camera::Main();
    if (!main) return;
    // A corner whose ray misses the ground keeps its last point.
    viewPointBottomLeft = main->ViewportPointToRay({0, 0}).HitGround().value_or(viewPointBottomLeft);
    viewPointTopRight = main->ViewportPointToRay({1, 1}).HitGround().value_or(viewPointTopRight);
}

void BattleCameraController::UpdateViewSize(World& world, float size) {
    if (size < camera->orthographicSize) return;
    // The old routine is stopped first, or two would set the size in turn.
    UpdateViewSizeRoutine.Stop();
    UpdateViewSizeRoutine = GrowView(WorldRef(world), size);
}

Routine BattleCameraController::GrowView(WorldRef world, float size) {
    constexpr float DELAY = 0.5f;
    constexpr float SECONDS = 1;
    const float startSize = camera->orthographicSize;
    co_await Wait(DELAY);
    for (float elapsed = 0; elapsed < SECONDS;) {
        // During the boss's entrance the elapsed time stands still, so the easing goes on from
        // where it stopped.
        if (!world->Held<BattlePhase>().isPlayingBossComing) {
            elapsed += Time::Delta();
            camera->orthographicSize = Lerp(startSize, size, elapsed / SECONDS);
        }
        co_await NextFrame();
    }
}

}  // namespace hx

/*
 * Derives the battle's fixed directions and rotations from the camera's tilt and height, and
 * answers questions of facing and visibility. The derived set lives in one file-level optional,
 * which commonVectors fills on first use and LoadCommonVectors rebuilds. The view tests do not use
 * that set: they work from the bounds or matrices passed in.
 */
#include "battle/data/ecs_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "battle/data/records/visibility_components.h"
#include "config/constant_template.h"
#include "engine/render/camera.h"

namespace hx {
namespace {

constexpr float QUARTER_TURN = 90;
constexpr float HALF_TURN = 180;

std::optional<ECSHelper::CommonVectors> loadedVectors;

}  // namespace

ECSHelper::CommonVectors::CommonVectors(float tiltDegrees, float cameraHeight) {
    const float tilt = tiltDegrees * DEG_TO_RAD;
    standardEulerAngle = {tiltDegrees, 0, 0};
    // A tilt of 60 degrees and a height of 10 put the camera 10 * tan(30 degrees), about 5.77,
    // back along z.
    cameraOffset = {0, cameraHeight, -cameraHeight * std::tan(PI / 2 - tilt)};
    cameraOffsetNormalized = Normalize(cameraOffset);
    standardQuaternion = rotateX = AngleAxis(tiltDegrees, VEC_RIGHT);
    standardLaydownQuaternion = bulletLocalQuaternion = AngleAxis(QUARTER_TURN, VEC_RIGHT);
    bulletLocalEuler = {QUARTER_TURN, 0, 0};
    rotateY90 = AngleAxis(-QUARTER_TURN, VEC_UP);
    rotateY180World = AngleAxis(HALF_TURN, VEC_UP);
    // Points from the ground towards the camera, {0, 0.866, -0.5} at a tilt of 60 degrees.
    BattleUpDir = {0, std::sin(tilt), -std::cos(tilt)};
    PosScaleByCameraRotation = {1, std::cos(tilt), std::sin(tilt)};
}

const ECSHelper::CommonVectors& ECSHelper::commonVectors() {
    if (!loadedVectors) LoadCommonVectors();
    return *loadedVectors;
}

void ECSHelper::LoadCommonVectors() {
    const ConstantTemplate& constants = ConstantTemplateManager::Template();
    loadedVectors.emplace(static_cast<float>(constants.BattleCameraRotationX),
                          static_cast<float>(constants.BattleCameraHeight));
}

Quat ECSHelper::GetRotationByDir(Vec3 dir, const CommonVectors& vectors) {
    const Vec3 turned = Rotate(vectors.rotateY90, dir == VEC_ZERO ? VEC_RIGHT : dir);
    const Vec3 up = vectors.BattleUpDir;
    // LookRotation aims +z, so the direction was first turned from +x to +z. Removing its part
    // along up leaves it square to up, so the picture keeps facing the camera.
    return LookRotation(turned - up * dot(turned, up) / LengthSquared(up), up);
}

Quat ECSHelper::GetBulletRotationByDir(Vec3 dir, bool& flip, const CommonVectors& vectors) {
    flip = dir.x < 0;
    return GetRotationByDir(dir, vectors);
}

Vec3 ECSHelper::GetRayIntersectionWithYPlane(const Ray& ray, float y) { return ray.HitGround(y).value_or(VEC_ZERO); }

// A corner whose ray misses the ground reads as the world origin.
Vec4 ECSHelper::GetLBRTBounds(const Camera& camera) {
    const Vec3 leftBottom = GetRayIntersectionWithYPlane(camera.ViewportPointToRay({0, 0}), 0);
    const Vec3 rightTop = GetRayIntersectionWithYPlane(camera.ViewportPointToRay({1, 1}), 0);
    return {leftBottom.x, leftBottom.z, rightTop.x, rightTop.z};
}

bool ECSHelper::IsInCameraView(Vec3 worldPosition, Vec4 lbrtBounds, float& distance, float outerDistance) {
    const float beyondSides[] = {lbrtBounds[0] - worldPosition.x, lbrtBounds[1] - worldPosition.z,
                                 worldPosition.x - lbrtBounds[2], worldPosition.z - lbrtBounds[3]};
    distance = 0;
    for (const float beyond : beyondSides) {
        // The overshoot counts from the bounds, not from the margin: with a margin of 2, a point 3
        // past one edge gives 3, and a point 1 past gives 0.
        if (beyond > outerDistance) distance = std::max(distance, beyond);
    }
    return distance == 0;
}

bool ECSHelper::IsInCameraView(Vec3 worldPosition, const Mat4& worldToCameraMatrix, const Mat4& projectionMatrix,
                               bool orthographic, Vec3& clipPosZ0, float outerRate) {
    Vec4 clip = projectionMatrix * Vec4(TransformPoint(worldToCameraMatrix, worldPosition), 1);
    if (!orthographic && clip.w != 0) clip /= clip.w;
    clipPosZ0 = {clip.x, clip.y, 0};
    // The margin widens x and y only; the depth limits stay as they are.
    const float edge = 1 + outerRate;
    const float nearest = orthographic ? -1 : 0;
    return std::abs(clip.x) <= edge && std::abs(clip.y) <= edge && clip.z >= nearest && clip.z <= 1;
}

void ECSHelper::SetGOActive(Entity entity, bool isActive, World& world) {
    world.Add(entity, ActiveGODirtyComponent{isActive});
}

}  // namespace hx

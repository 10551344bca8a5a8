#pragma once

#include <cmath>
#include <limits>

#include "battle/base/held_field.h"
#include "engine/core/math.h"
#include "engine/ecs/world.h"

namespace hx {

class Camera;

/// Small services that all battle systems share. The records that systems keep on their own entities come from
/// `HeldSingletons`, for code outside the systems.
///
/// The ground is the plane y = 0, and the camera looks down on it at a tilt about the x axis. Pictures face the camera,
/// so "up" on screen is `BattleUpDir` rather than the world's y axis.
class ECSHelper : public HeldSingletons {
public:
    /// What follows from the camera's tilt and height in the constant table.
    struct CommonVectors {
        CommonVectors(float tiltDegrees, float cameraHeight);

        Vec3 standardEulerAngle;
        /// The camera's position relative to the point it looks at.
        Vec3 cameraOffset;
        Vec3 cameraOffsetNormalized;
        /// Faces the camera.
        Quat standardQuaternion;
        /// Lies flat on the ground.
        Quat standardLaydownQuaternion;
        Vec3 bulletLocalEuler;
        Quat bulletLocalQuaternion;
        Quat rotateY90;
        Quat rotateY180World;
        Quat rotateX;
        Vec3 BattleUpDir;
        /// Maps an offset in a picture onto the tilted view.
        Vec3 PosScaleByCameraRotation;
    };

    /// Built from the constant table on first use, and again by `LoadCommonVectors`.
    static const CommonVectors& commonVectors();
    static void LoadCommonVectors();

    static Vec3 GetStandardEulerAngle() { return commonVectors().standardEulerAngle; }
    static Vec3 GetCameraOffset() { return commonVectors().cameraOffset; }
    static Vec3 GetCameraOffsetNormalized() { return commonVectors().cameraOffsetNormalized; }
    static Quat GetStandardQuaternion() { return commonVectors().standardQuaternion; }
    static Quat GetStandardLaydownQuaternion() { return commonVectors().standardLaydownQuaternion; }
    static Quat GetBulletLocalQuaternion() { return commonVectors().bulletLocalQuaternion; }

    /// The unit vector from one point to another; zero when they coincide. Every chaser takes one each frame.
    static Vec3 Direction(Vec3 from, Vec3 to) {
        const float distanceSQ = DistanceSquared(from, to);
        return distanceSQ > std::numeric_limits<float>::min() ? (to - from) / std::sqrt(distanceSQ) : VEC_ZERO;
    }

    /// The rotation of an effect whose picture points along `dir`. A zero `dir` counts as +x.
    static Quat GetRotationByDir(Vec3 dir, const CommonVectors& vectors = commonVectors());
    /// `flip` tells whether the picture, which faces right, must be mirrored.
    static Quat GetBulletRotationByDir(Vec3 dir, bool& flip, const CommonVectors& vectors = commonVectors());

    /// Zero when the ray does not reach the plane.
    static Vec3 GetRayIntersectionWithYPlane(const Ray& ray, float y);
    /// The visible ground: left x, bottom z, right x, top z.
    static Vec4 GetLBRTBounds(const Camera& camera);

    /// Whether the point lies within `outerDistance` of the bounds. If not, `distance` is how far outside them it lies.
    static bool IsInCameraView(Vec3 worldPosition, Vec4 lbrtBounds, float& distance, float outerDistance = 0);
    /// Whether the point lies in the view grown by `outerRate`. `clipPosZ0` is its place on screen, from -1 to 1.
    static bool IsInCameraView(Vec3 worldPosition, const Mat4& worldToCameraMatrix, const Mat4& projectionMatrix,
                               bool orthographic, Vec3& clipPosZ0, float outerRate = 0);

    /// Asks for the entity's scene object to be shown or hidden later in the frame.
    static void SetGOActive(Entity entity, bool isActive, World& world);
};

}  // namespace hx

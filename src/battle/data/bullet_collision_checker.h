#pragma once

#include "engine/core/math.h"

namespace hx {

struct AgentShape;
struct BulletCollision;
struct LocalTransform;

/// Tells whether a hit shape overlaps a unit's circle. Heights are ignored: a Vec2 here is a world x and z. Boxes and
/// sectors point along their own +x axis.
class BulletCollisionChecker {
public:
    /// The yaw, in radians.
    static float GetRotationInXZ(Quat rotation);

    static bool CheckCollision(const LocalTransform& bulletTransform, const BulletCollision& bulletCollision,
                               const LocalTransform& agentTransform, const AgentShape& agentShape);
    static bool CheckCollision(Vec3 bulletPosition, const BulletCollision& bulletCollision, float bulletRotationInXZ,
                               Vec3 targetPosition, float targetRadius);

    static bool CheckPosCircle(Vec2 position, Vec2 circlePosition, float radius);
    static bool CheckCircleCircle(Vec2 position0, float radius0, Vec2 position1, float radius1);
    static bool CheckBoxCircle(Vec2 boxPosition, float boxRotation, Vec2 boxSize, Vec2 circlePosition,
                               float circleRadius);

    /// `sectorAngle` is the whole opening, in radians.
    static bool CheckSectorCircle(Vec2 sectorPosition, float sectorRadius, float sectorAngle, float sectorRotation,
                                  Vec2 circlePosition, float circleRadius);
    static bool CheckCircleLineIntersection(Vec2 circlePosition, float circleRadius, Vec2 lineStart, Vec2 lineEnd);
};

}  // namespace hx

/*
 * Decides whether a bullet's shape touches a unit's circle on the ground plane, ignoring height.
 * The shape type picks a test; boxes and sectors first bring the circle into the bullet's own
 * frame, so that their tests can work with fixed axes. All of them come down to whether a point
 * lies within a circle, where touching counts as a hit.
 */
#include "battle/data/bullet_collision_checker.h"

#include <algorithm>
#include <cmath>

#include "battle/data/records/bullets/bullet_component.h"
#include "engine/ecs/local_transform.h"
#include "engine/navigation/agent.h"

namespace hx {
namespace {

constexpr float FULL_TURN = 6.2831855f;
constexpr float RADIANS_PER_DEGREE = 0.017453292f;

// Undoes the bullet's yaw. At a yaw of a quarter turn, the world offset (1, 0) becomes (0, 1). The
// second component holds the world's z before the turn and the local z after it.
Vec2 ToLocal(Vec2 offset, float yaw) {
    const float cosine = std::cos(yaw);
    const float sine = std::sin(yaw);
    return {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
}

Vec2 OnCircle(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

}  // namespace

// For a plain turn by t about the vertical axis, w is cos(t/2) and y is sin(t/2), so the two
// arguments are sin t and cos t. With both at 0.7071 the result is a quarter turn.
float BulletCollisionChecker::GetRotationInXZ(Quat rotation) {
    return std::atan2(2 * (rotation.w * rotation.y + rotation.x * rotation.z),
                      1 - 2 * (rotation.y * rotation.y + rotation.z * rotation.z));
}

bool BulletCollisionChecker::CheckCollision(const LocalTransform& bulletTransform,
                                            const BulletCollision& bulletCollision,
                                            const LocalTransform& agentTransform, const AgentShape& agentShape) {
    return CheckCollision(bulletTransform.position, bulletCollision, GetRotationInXZ(bulletTransform.rotation),
                          agentTransform.position, agentShape.radius);
}

bool BulletCollisionChecker::CheckCollision(Vec3 bulletPosition, const BulletCollision& bulletCollision,
                                            float bulletRotationInXZ, Vec3 targetPosition, float targetRadius) {
    const Vec2 bullet(bulletPosition.x, bulletPosition.z);
    const Vec2 target(targetPosition.x, targetPosition.z);
    switch (bulletCollision.collisionShapeType) {
        case CollisionShapeType::None: return CheckPosCircle(bullet, target, targetRadius);
        case CollisionShapeType::Sphere: return CheckCircleCircle(bullet, bulletCollision.radius, target, targetRadius);
        case CollisionShapeType::Box:
            return CheckBoxCircle(bullet, bulletRotationInXZ, bulletCollision.size, target, targetRadius);
        case CollisionShapeType::Sector:
            // The collision record holds the sector's angle in degrees, while the test below works
            // in radians throughout.
            return CheckSectorCircle(bullet, bulletCollision.radius, bulletCollision.angle * RADIANS_PER_DEGREE,
                                     bulletRotationInXZ, target, targetRadius);
        default: return true;
    }
}

// Comparing squares spares the square root: an offset of (3, 4) against radius 5 compares 25 with
// 25 and hits.
bool BulletCollisionChecker::CheckPosCircle(Vec2 position, Vec2 circlePosition, float radius) {
    const Vec2 offset = position - circlePosition;
    return LengthSquared(offset) <= radius * radius;
}

bool BulletCollisionChecker::CheckCircleCircle(Vec2 position0, float radius0, Vec2 position1, float radius1) {
    return CheckPosCircle(position1, position0, radius0 + radius1);
}

bool BulletCollisionChecker::CheckBoxCircle(Vec2 boxPosition, float boxRotation, Vec2 boxSize, Vec2 circlePosition,
                                            float circleRadius) {
    const Vec2 local = ToLocal(circlePosition - boxPosition, boxRotation);
    const Vec2 half = boxSize / 2.0f;
    // Clamping gives the point of the box closest to the circle's centre. For size (4, 2) and a
    // centre at (3, 0) that is (2, 0), so a radius of 1 just touches. A centre inside the box
    // clamps to itself and hits at distance 0.
    const Vec2 nearest(std::max(-half.x, std::min(local.x, half.x)), std::max(-half.y, std::min(local.y, half.y)));
    return CheckPosCircle(nearest, local, circleRadius);
}

// The sector opens around the local x axis, half its angle to either side. A circle beyond its
// reach is dropped first, which lets the bearing alone settle the case of a centre inside the
// opening.
bool BulletCollisionChecker::CheckSectorCircle(Vec2 sectorPosition, float sectorRadius, float sectorAngle,
                                               float sectorRotation, Vec2 circlePosition, float circleRadius) {
    const Vec2 apex(0);
    const Vec2 local = ToLocal(circlePosition - sectorPosition, sectorRotation);
    if (!CheckCircleCircle(apex, sectorRadius, local, circleRadius)) return false;

    // At the apex the bearing is no number, so only the edges can catch that circle.
    const float distance = Length(local);
    // Brought into [0, 2π) twice over: the second pass rounds the bearing once more, which decides a unit on an edge.
    const float turned = std::fmod(std::atan2(local.y / distance, local.x / distance) + FULL_TURN, FULL_TURN);
    const float bearing = std::fmod(turned + FULL_TURN, FULL_TURN);
    // Both ends are wrapped into one turn, so an opening of 90 degrees runs from 315 to 45.
    const float from = std::fmod(FULL_TURN - sectorAngle / 2, FULL_TURN);
    const float to = std::fmod(sectorAngle / 2 + FULL_TURN, FULL_TURN);
    // When the start is the larger number the opening crosses zero, and either comparison is
    // enough: 350 degrees passes the first and 20 the second.
    const bool isInWindow = from > to ? bearing >= from || bearing <= to : bearing >= from && bearing <= to;
    if (isInWindow) return true;

    // A centre outside the opening can still belong to a circle that overlaps one of the two
    // straight edges, each running from the arc to the apex.
    return CheckPosCircle(local, apex, sectorRadius) &&
           (CheckCircleLineIntersection(local, circleRadius, OnCircle(sectorRadius, from), apex) ||
            CheckCircleLineIntersection(local, circleRadius, OnCircle(sectorRadius, to), apex));
}

bool BulletCollisionChecker::CheckCircleLineIntersection(Vec2 circlePosition, float circleRadius, Vec2 lineStart,
                                                         Vec2 lineEnd) {
    const Vec2 line = lineEnd - lineStart;
    // The centre's projection onto the segment, as a fraction of its length. From (5, 0) to (0, 0)
    // with a centre at (3, 1) it is 10 / 25 = 0.4, so the nearest point is (3, 0), at distance 1.
    const float share = glm::dot(circlePosition - lineStart, line) / LengthSquared(line);
    // A segment of no length, as in a sector of radius 0, divides zero by zero. Any number works
    // there, since both ends coincide, but a NaN carried on would fail the comparison and lose the
    // hit.
    const float clamped = std::isnan(share) ? 1 : std::clamp(share, 0.0f, 1.0f);
    return CheckPosCircle(lineStart + line * clamped, circlePosition, circleRadius);
}

}  // namespace hx

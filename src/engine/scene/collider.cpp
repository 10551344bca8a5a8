/*
 * Finds what a ray hits among the enabled colliders. A collider joins a list shared through the
 * engine as it is enabled and leaves it as it is disabled; Raycast walks that list, asks each
 * shape on a wanted layer for its entry distance and keeps the nearest. Sphere, capsule and box
 * first turn the ray into their own axes, while the ground works in world space. Transforms are
 * read anew at each query, so a moved object needs no update here.
 */
#include "engine/scene/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"

namespace hx {
namespace {

// The mask has bits 0 to 31, and shifting a 32-bit value by 32 or more is undefined.
constexpr int LAST_LAYER = 31;

struct ActiveColliders final : EngineService {
    std::vector<Ref<Collider>> list;
};

/// The ray as seen from the shape's centre, along the shape's axes, in world units.
Ray ToShapeSpace(const Ray& ray, const Collider& shape) {
    // The centre goes through the whole transform, but the ray is only moved and rotated, not
    // scaled. Lengths therefore stay those of the world, and a distance found here also holds for
    // the original ray.
    const Transform& transform = shape.GetTransform();
    const Quat toLocal = Inverse(transform.Rotation());
    return {Rotate(toLocal, ray.origin - transform.TransformPoint(shape.center)), Rotate(toLocal, ray.direction)};
}

// Absolute, so that a mirrored object with a scale of -2 measures the same as one with 2.
Vec3 WorldScale(const Collider& shape) { return glm::abs(shape.GetTransform().LossyScale()); }

/// Where origin + t * direction first comes within the radius of zero.
std::optional<float> EnterBall(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = LengthSquared(direction);
    const float approach = -glm::dot(origin, direction);
    // From (0, 0, -3) along (0, 0, 1) with radius 1: approach is 3, the discriminant 9 - (9 - 1) =
    // 1, and the distance 3 - 1 = 2.
    const float discriminant = approach * approach - speedSquared * (LengthSquared(origin) - radius * radius);
    // A direction of zero comes up when a capsule flattens a ray that runs along its axis. It must
    // end here, before the division.
    if (speedSquared == 0 || discriminant < 0) return std::nullopt;
    const float distance = (approach - std::sqrt(discriminant)) / speedSquared;
    // The nearer root is negative when the ball lies behind the origin or around it, and both
    // count as a miss.
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(GroundCollider);

void Collider::Describe(Fields& fields) { fields("center", center); }

void Collider::OnEnable() { Engine::Service<ActiveColliders>().list.emplace_back(this); }

void Collider::OnDisable() { std::erase(Engine::Service<ActiveColliders>().list, Ref<Collider>(this)); }

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Ray local = ToShapeSpace(ray, *this);
    const Vec3 scale = WorldScale(*this);
    // A ball stays a ball under uneven scale: radius 0.5 with scale (1, 3, 1) gives 1.5.
    return EnterBall(local.origin, local.direction, radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius)("height", height);
}

std::optional<float> CapsuleCollider::Intersect(const Ray& ray) const {
    const Ray local = ToShapeSpace(ray, *this);
    const Vec3 scale = WorldScale(*this);
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Half the length of the straight part. Height 2 and radius 0.5 leave 0.5; a height below the
    // diameter leaves 0, which makes the shape a ball.
    const float halfAxis = std::max(0.f, height * scale.y / 2 - worldRadius);
    // The start is compared with the nearest point of the axis. Without this, a ray from inside
    // the straight part could report entering one of the end balls.
    if (Distance(local.origin, VEC_UP * Clamp(local.origin.y, -halfAxis, halfAxis)) < worldRadius) return std::nullopt;

    constexpr Vec3 ACROSS{1, 0, 1};
    // With y dropped, the endless cylinder becomes a circle around zero. The distance still counts
    // along the full ray, so At can give the height of the hit.
    const auto side = EnterBall(local.origin * ACROSS, local.direction * ACROSS, worldRadius);
    // The whole capsule lies within the endless cylinder, so an entry between the ends comes
    // before any contact with the balls.
    if (side && std::abs(local.At(*side).y) <= halfAxis) return side;
    const auto top = EnterBall(local.origin - VEC_UP * halfAxis, local.direction, worldRadius);
    const auto bottom = EnterBall(local.origin + VEC_UP * halfAxis, local.direction, worldRadius);
    if (top && bottom) return std::min(*top, *bottom);
    return top ? top : bottom;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Ray local = ToShapeSpace(ray, *this);
    const Vec3 half = glm::abs(size) * WorldScale(*this) / 2.f;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them: it misses if it runs outside them,
        // and otherwise they set no limit.
        if (local.direction[axis] == 0) {
            if (std::abs(local.origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - local.origin[axis]) / local.direction[axis];
        const float high = (half[axis] - local.origin[axis]) / local.direction[axis];
        // The ray is in the box while it is between all three pairs of faces, so the last entry
        // and the first exit count. From z = -3 along +z, a half size of 0.5 gives 2.5 and 3.5. A
        // negative direction swaps low and high, hence min and max.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // A negative entry means that the ray starts inside or has the box behind it.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> GroundCollider::Intersect(const Ray& ray) const {
    // Only the height of the centre matters; the object's rotation does not tilt the plane.
    const auto point = ray.HitGround(GetTransform().TransformPoint(center).y);
    return point ? std::optional(Distance(ray.origin, *point)) : std::nullopt;
}

std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layerMask, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : Engine::Service<ActiveColliders>().list) {
        // A layer outside 0 to 31 counts as the nearest valid one. Layer 3 with mask 8 passes,
        // since 8 >> 3 is 1.
        if ((layerMask >> Clamp(collider->GetObject().layer, 0, LAST_LAYER) & 1) == 0) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        // A hit at exactly maxDistance counts, and of two equal distances the collider that was
        // enabled first wins.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) continue;
        nearest = RaycastHit{collider, ray.At(*distance), *distance};
    }
    return nearest;
}

}  // namespace hx

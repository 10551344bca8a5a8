#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/scene/behaviour.h"

namespace hx {

/// A shape that rays can hit. It follows its transform at once, and counts while it is active and enabled.
class Collider : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The distance at which the ray enters the shape. A ray that starts inside misses.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

    Vec3 center = VEC_ZERO;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    std::optional<float> Intersect(const Ray& ray) const override;

    float radius = 0.5f;
};

/// A cylinder with round ends along the local y axis.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    std::optional<float> Intersect(const Ray& ray) const override;

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    std::optional<float> Intersect(const Ray& ray) const override;

    Vec3 size = VEC_ONE;
};

/// The endless level plane through the collider's centre.
class GroundCollider final : public Collider {
public:
    std::optional<float> Intersect(const Ray& ray) const override;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point = VEC_ZERO;
    float distance = 0;
};

inline constexpr uint32_t ALL_LAYERS = ~0U;

/// The nearest hit among the colliders whose object's layer has its bit set in the mask.
std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layerMask = ALL_LAYERS,
                                  float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace hx

#pragma once

#include "battle/base/battle_enums.h"
#include "engine/core/math.h"

namespace hx {

struct ExecutionCreateBulletTemplateData;

/// A hit shape on the ground.
struct BulletCollision {
    CollisionShapeType collisionShapeType{};
    /// A box's length along its facing, and its width.
    Vec2 size{0};
    float radius = 0;
    /// A sector's full opening, in degrees.
    float angle = 0;
    /// For the coarse search that precedes the exact test.
    float searchRadius = 0;

    /// The ratio scales lengths, not the angle.
    void Load(const ExecutionCreateBulletTemplateData& collisionExecuteData, float resizeRatio);
    void UpdateSearchRadius();
};

}  // namespace hx

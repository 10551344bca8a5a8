/*
 * Takes a hit shape from its template, scales it and derives the radius for the coarse search,
 * which must be derived again after a change of shape or lengths.
 */
#include "battle/data/records/bullets/bullet_collision.h"

#include <algorithm>

#include "config/battle/execution_create_bullet_template.h"

namespace hx {

void BulletCollision::Load(const ExecutionCreateBulletTemplateData& collisionExecuteData, float resizeRatio) {
    collisionShapeType = collisionExecuteData.CollisionShapeType;
    size = collisionExecuteData.Size * resizeRatio;
    radius = collisionExecuteData.Radius * resizeRatio;
    angle = collisionExecuteData.SectorAngle;
    UpdateSearchRadius();
}

// A sector is searched as its whole circle, whatever its angle. A shape not named here keeps its
// previous searchRadius.
void BulletCollision::UpdateSearchRadius() {
    if (collisionShapeType == CollisionShapeType::Sphere || collisionShapeType == CollisionShapeType::Sector) {
        searchRadius = radius;
    } else if (collisionShapeType == CollisionShapeType::Box) {
        searchRadius = std::max(size.x, size.y) / 2;
    }
}

}  // namespace hx

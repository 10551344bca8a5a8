#include "engine/animation/skeleton/skeleton_animation.h"

#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    DescribeSkeleton(fields);
}

std::optional<Rect> SkeletonAnimation::LocalBounds() const { return Data() ? Data()->reach : Rect{}; }

void SkeletonAnimation::RefreshMesh() {
    mesh.Clear();
    if (Data()) GetSkeleton().AddToMesh(mesh, 1, COLOR_WHITE);
}

}  // namespace hx

#include "engine/animation/skeleton/skeleton_animation.h"

#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"

namespace hx {

REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    DescribeSkeleton(fields);
}

std::optional<Rect> SkeletonAnimation::LocalBounds() const { return Data() ? Data()->reach : Rect{}; }

void SkeletonAnimation::Draw(const DrawContext& context) {
    // Posed anew for every frame, so it goes straight to the list, without a mesh of its own between.
    if (Data()) GetSkeleton().Draw(context.list, GetTransform().LocalToWorld(), context.look);
}

}  // namespace hx

/*
 * Fills the widget's mesh from the player's skeleton, and marks it dirty at each paint because the
 * pose may have changed since the last one.
 */
#include "engine/animation/skeleton/skeleton_graphic.h"

#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeSkeleton(fields);
}

void SkeletonGraphic::Paint(DrawList& list, const PaintState& state) {
    SetVerticesDirty();
    Graphic::Paint(list, state);
}

void SkeletonGraphic::OnPopulateMesh(Mesh& mesh) {
    if (Data()) GetSkeleton().AddToMesh(mesh, SKELETON_PIXELS_PER_UNIT, GetColor());
}

}  // namespace hx

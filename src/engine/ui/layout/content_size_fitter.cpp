/*
 * Sets its rectangle to the size that `layout::Measure` gathers from its object, one axis at a
 * time, whenever a layout pass calls `Fit`.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include <algorithm>

#include "engine/ui/layout/layout.h"

namespace hx {

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Describe(Fields& fields) { fields("width", fitWidth)("height", fitHeight)("maxSize", maxSize); }

void ContentSizeFitter::Fit(Axis axis) {
    if (!(axis == HORIZONTAL ? fitWidth : fitHeight)) return;
    RectTransform& rect = GetRectTransform();
    const float preferred = layout::Measure(rect, axis).preferred;
    // With a limit of 200, a preferred 300 becomes 200, while a preferred 120 stays.
    rect.SetSize(axis, maxSize[axis] > 0 ? std::min(preferred, maxSize[axis]) : preferred);
}

void ContentSizeFitter::OnRectResized() { layout::MarkForRebuild(GetRectTransform()); }

void ContentSizeFitter::OnEnable() { layout::MarkForRebuild(GetRectTransform()); }

}  // namespace hx

/*
 * Clips what the children paint by bracketing them: a rectangle or a mesh goes onto the draw list
 * before them and comes off after them, so the two calls must run as a pair.
 */
#include "engine/ui/mask.h"

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace hx {

REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(Mask);

void RectMask::Describe(Fields& fields) { fields("padding", _padding); }

void RectMask::BeforeChildren(DrawList& list, const PaintState& state) {
    list.PushClip(TransformRect(state.toScreen, _padding.Inset(GetRectTransform().GetRect())));
}

void RectMask::AfterChildren(DrawList& list) { list.PopClip(); }

bool RectMask::AdmitsPointer(Vec2 screenPoint) const {
    const RectTransform& rect = GetRectTransform();
    return _padding.Inset(rect.GetRect()).Contains(rect.ScreenToLocalPoint(screenPoint));
}

void Mask::Describe(Fields& fields) { fields("showMaskGraphic", showMaskGraphic); }

void Mask::BeforeChildren(DrawList& list, const PaintState& state) {
    const auto shape = FindEnabled<Graphic>(*this);
    // Remembered so that AfterChildren pops only what was pushed here, even if the graphic is
    // switched on or off in between.
    _pushed = static_cast<bool>(shape);
    if (shape) list.PushMask(shape->CurrentMesh(), state.toScreen);
}

void Mask::AfterChildren(DrawList& list) {
    if (_pushed) list.PopMask();
}

bool Mask::AdmitsPointer(Vec2 screenPoint) const { return GetRectTransform().ContainsScreenPoint(screenPoint); }

}  // namespace hx

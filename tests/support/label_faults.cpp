/*
 * Looks for one fault in a label, in a fixed order: missing glyphs, badly started lines, overflow,
 * then clipping. The first one found is returned, so a label with several faults reports only the
 * earliest in that order. Clipping is judged by the box around the glyphs, mapped from the label's
 * own space to the screen, and not by the label's rectangle.
 */
#include "support/label_faults.h"

#include <algorithm>

#include "engine/core/text_utils.h"
#include "engine/platform/virtual_screen.h"
#include "engine/text/line_breaks.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

Rect Screen() {
    const Vec2 size(VirtualScreen::Size());
    return {0, 0, size.x, size.y};
}

/// Pixels that outlines and rounding may stick out by.
constexpr float SLACK = 2;

// With a slack of 2, a span from -2 to 102 still fits one from 0 to 100, but a span from -3 does
// not.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.Max().x <= outer.Max().x + SLACK &&
           inner.Max().y <= outer.Max().y + SLACK;
}

/// The cells of the glyphs, on the screen.
Rect InkOf(const Text& label) {
    const RectTransform& rect = label.GetRectTransform();
    const Rect local = rect.GetRect();
    const Rect screen = rect.ScreenRect();
    // Screen pixels per local unit. An empty rectangle gets 1, which avoids a division by zero.
    const Vec2 scale = local.width > 0 && local.height > 0 ? screen.Size() / local.Size() : Vec2(1, 1);
    // The box starts inside out, so the first glyph with a face sets both corners. If there is
    // none, low stays above high and the result has no width, which IsCutOff takes as nothing to
    // cut.
    Vec2 low{INFINITY, INFINITY};
    Vec2 high{-INFINITY, -INFINITY};
    for (const PlacedGlyph& placed : label.Layout().glyphs) {
        if (!placed.glyph.face) continue;
        low = glm::min(low, placed.cell.Min());
        high = glm::max(high, placed.cell.Max());
    }
    if (low.x > high.x) return {screen.Center().x, screen.Center().y, 0, 0};
    // Cells are offsets from the top left corner, with y growing upwards. For a local rectangle at
    // (-50, -10) of 100 by 20, shown at (200, 300) with scale 2, a cell corner at (5, -15) lies
    // (5, 5) from the minimum and so lands on (210, 310).
    const Vec2 topLeft(local.x, local.Max().y);
    const Vec2 from = screen.Min() + (topLeft + low - local.Min()) * scale;
    const Vec2 to = screen.Min() + (topLeft + high - local.Min()) * scale;
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

bool Scrolls(const Transform& widget) {
    const GameObject& object = widget.GetObject();
    return object.GetComponent<ScrollRect>() || object.GetComponent<VirtualList>();
}

/// A mask cuts a label off when the label is meant to show there: not when a list has scrolled it aside.
bool IsCutOff(const Text& label) {
    const Rect ink = InkOf(label);
    if (ink.width == 0) return false;
    if (!Holds(Screen(), ink)) return true;
    const Vec2 center = label.GetRectTransform().ScreenRect().Center();
    for (const Transform* above = label.GetTransform().Parent(); above; above = above->Parent()) {
        // The parent is examined as well, so that a mask directly below a scrolling widget ends
        // the search before it is tested.
        if (Scrolls(*above) || (above->Parent() && Scrolls(*above->Parent()))) return false;
        const GameObject& object = above->GetObject();
        if (!object.GetComponent<RectMask>() && !object.GetComponent<Mask>()) continue;
        const auto* maskRect = dynamic_cast<const RectTransform*>(above);
        if (!maskRect) continue;
        const Rect mask = maskRect->ScreenRect();
        // A label whose center lies outside the mask counts as hidden on purpose. Only one
        // centered inside it that sticks out is cut off.
        if (mask.Contains(center) && !Holds(mask, ink)) return true;
    }
    return false;
}

}  // namespace

std::string LayoutFaultOf(const Text& label) {
    if (label.HasMissingGlyph()) return "lacks a glyph";
    const std::u32string characters = DecodeUtf8(label.PlainText());
    // The line starts index whole characters, not bytes, hence the decoding above.
    for (const size_t start : label.Layout().wrappedLineStarts) {
        if (CannotStartLine(characters.at(start))) {
            return Format("starts a line with {0}", EncodeUtf8(characters.substr(start, 1)));
        }
    }
    if (label.Overflows()) return "leaves its box";
    return IsCutOff(label) ? "is cut off" : "";
}

}  // namespace hx

/*
 * Lays out and draws a label by handing its text, font and box to one `Lettering`, which
 * measuring, link search and mesh building share. They reach it through `Letters`, which first
 * passes in the present source, so no setter has to touch it. Setters that bear on the preferred
 * size also mark the layout for a rebuild, while style and alignment go no further than the mesh.
 * `Paint` follows the scale on the screen and asks for a new mesh once the glyphs are stale for
 * it.
 */
#include "engine/ui/text.h"

#include <glm/common.hpp>

#include "engine/core/text_utils.h"
#include "engine/render/render_system.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"
#include "engine/ui/pointer/pointer_event.h"

namespace hx {
namespace {

constexpr float EMS_PER_SPACING_UNIT = 0.01f;
/// How far from a link, in ems, a finger still hits it.
constexpr float LINK_REACH = 0.3f;

}  // namespace

REGISTER_COMPONENT(Text);

Text::Text() { SetRaycastTarget(false); }

void Text::Describe(Fields& fields) {
    fields("text", _text)("size", _fontSize)("align", _alignment)("wrap", _wrap)("shrinkTo", _shrinkTo);
    fields("font", _font)("style", _style)("outline", _outline)("richText", _rich);
    fields("characterSpacing", _characterSpacing)("lineSpacing", _lineSpacing);
    Graphic::Describe(fields);
}

template <class T>
void Text::Change(T& field, T value) {
    if (ChangeMesh(field, std::move(value))) layout::MarkForRebuild(GetRectTransform());
}

void Text::SetText(std::string text) { Change(_text, std::move(text)); }

void Text::SetFontSize(float size) { Change(_fontSize, size); }

void Text::SetCharacterSpacing(float spacing) { Change(_characterSpacing, spacing); }

void Text::SetFont(AssetPtr<Font> font) { Change(_font, std::move(font)); }

// The style reaches `AddTo` alone, not `SetSource` or `Box`, so it cannot alter a measured size
// and the layout can stay.
void Text::SetStyle(AssetPtr<TextStyle> style) { ChangeMesh(_style, std::move(style)); }

void Text::SetAlignment(Alignment alignment) { ChangeMesh(_alignment, alignment); }

void Text::SetWrap(bool wrap) { Change(_wrap, wrap); }

void Text::SetRichText(bool rich) { Change(_rich, rich); }

float Text::PreferredWidth() const { return PreferredSize(TextBox::UNBOUNDED).x; }

// Depends on the width the rectangle has now, so a layout has to settle widths before it asks for
// heights.
float Text::PreferredHeight() const { return PreferredSize(GetRectTransform().Size().x).y; }

Vec2 Text::PreferredSize(float maxWidth) const {
    TextBox box = Box();
    box.size.x = maxWidth;
    return Letters().Measure(box);
}

const std::vector<std::string>& Text::Links() const { return Letters().Parsed().links; }

std::optional<int> Text::FindLinkAt(Vec2 screenPoint) const {
    // Glyph cells count from the top left corner, the local point from the pivot. In a 100 by 40
    // rectangle with a central pivot, the local point (-40, 10) minus the corner (-50, 20) gives
    // (10, -10).
    const Vec2 point = GetRectTransform().ScreenToLocalPoint(screenPoint) - TopLeft();
    // This call also refreshes `_lettering`, which the loop can then read directly.
    const TextLayout& layout = Layout();
    std::optional<int> nearest;
    float nearestDistance = LINK_REACH * layout.fontSize;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const int link = _lettering.Parsed().styles[placed.glyph.character].link;
        // The clamped point is the nearest one of the cell, so the distance is 0 inside it. On a
        // tie the earlier glyph wins.
        const float distance = Distance(point, glm::clamp(point, placed.cell.Min(), placed.cell.Max()));
        if (link == CharacterStyle::NONE || distance >= nearestDistance) continue;
        nearest = link;
        nearestDistance = distance;
    }
    return nearest;
}

const TextLayout& Text::Layout() const { return Letters().LayOut(Box()); }

std::string Text::PlainText() const { return EncodeUtf8(Letters().Parsed().characters); }

bool Text::HasMissingGlyph() const { return Letters().HasMissingGlyph(); }

LayoutSize Text::Measure(Axis axis) { return {.preferred = axis == HORIZONTAL ? PreferredWidth() : PreferredHeight()}; }

void Text::Paint(DrawList& list, const PaintState& state) {
    // Glyphs are redrawn for a new scale only once it has come to rest, not at every step of a tween.
    const float scale = Length(Vec2(state.toScreen[1]));
    // The scale rests when two paints in a row agree: after 1, 1.2, 1.5 and 1.5, only the fourth
    // paint moves `_restingScale` to 1.5.
    if (scale == std::exchange(_lastScale, scale)) _restingScale = scale;
    if (_lettering.IsStale(PixelsPerUnit())) SetVerticesDirty();
    Graphic::Paint(list, state);
}

bool Text::CatchesPointer(Vec2 screenPoint) const {
    if (Graphic::CatchesPointer(screenPoint)) return true;
    // The optional is tested for presence, so a hit on the link with index 0 counts too.
    return !Links().empty() && FindLinkAt(screenPoint) && GetComponent<IPointerClickHandler>();
}

void Text::OnPopulateMesh(Mesh& mesh) {
    Letters().AddTo(mesh, Box(), TopLeft(), {GetColor(), _style.get(), _outline, PixelsPerUnit()});
}

Lettering& Text::Letters() const {
    _lettering.SetSource(_text, _rich, _font);
    return _lettering;
}

// With a font size of 40 and `_shrinkTo` at 0.5 the text may shrink to 20; a character spacing of
// 5 becomes 0.05 em.
TextBox Text::Box() const {
    return {.size = GetRectTransform().Size(),
            .alignment = ToFraction(_alignment),
            .fontSize = _fontSize,
            .minFontSize = _fontSize * _shrinkTo,
            .characterSpacing = _characterSpacing * EMS_PER_SPACING_UNIT,
            .lineSpacing = _lineSpacing,
            .wrap = _wrap};
}

Vec2 Text::TopLeft() const {
    const Rect rect = GetRectTransform().GetRect();
    return {rect.x, rect.Max().y};
}

float Text::PixelsPerUnit() const { return _restingScale * RenderSystem::Instance().pixelScale; }

}  // namespace hx

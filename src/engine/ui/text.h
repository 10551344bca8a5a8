#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/lettering.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/placement.h"

namespace hx {

/// A label. It reads the tags of `ParseRichText`, wraps at its width, and shrinks when it still does not fit. Pointers
/// pass through it unless it is made a raycast target; with a click handler beside it, its links catch them.
class Text final : public Graphic, public ILayoutElement {
public:
    Text();
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    /// In hundredths of an em.
    float CharacterSpacing() const { return _characterSpacing; }
    void SetCharacterSpacing(float spacing);
    void SetFont(AssetPtr<Font> font);
    void SetStyle(AssetPtr<TextStyle> style);
    void SetAlignment(Alignment alignment);
    void SetWrap(bool wrap);
    void SetRichText(bool rich);

    /// With no line wrapped.
    float PreferredWidth() const;
    /// When wrapped at the present width.
    float PreferredHeight() const;
    /// When wrapped at `maxWidth`.
    Vec2 PreferredSize(float maxWidth) const;

    /// The ids of the link tags, in order.
    const std::vector<std::string>& Links() const;
    /// The index into `Links` of the link under the point.
    std::optional<int> FindLinkAt(Vec2 screenPoint) const;

    /// The glyphs as shown, placed from the top left corner of the rectangle.
    const TextLayout& Layout() const;
    /// The text without its tags.
    std::string PlainText() const;
    /// Whether it leaves its rectangle even at its smallest size.
    bool Overflows() const { return Layout().overflows; }
    bool HasMissingGlyph() const;

    LayoutSize Measure(Axis axis) override;
    void Paint(DrawList& list, const PaintState& state) override;
    bool CatchesPointer(Vec2 screenPoint) const override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    template <class T>
    void Change(T& field, T value);
    Lettering& Letters() const;
    TextBox Box() const;
    Vec2 TopLeft() const;
    float PixelsPerUnit() const;

    std::string _text;
    AssetPtr<Font> _font;
    AssetPtr<TextStyle> _style;
    float _fontSize = 40;
    /// The fraction of the font size down to which the text shrinks.
    float _shrinkTo = 0.5f;
    float _characterSpacing = 0;
    float _lineSpacing = 1;
    Alignment _alignment = Alignment::Center;
    bool _wrap = true;
    bool _rich = true;
    bool _outline = true;

    mutable Lettering _lettering;
    float _lastScale = 0;
    float _restingScale = 1;
};

}  // namespace hx

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/text/text_layout.h"

namespace hx {

class Mesh;
class TextStyle;

/// A text on its way from markup to triangles. It keeps the result of each stage, and repeats only the stages that a
/// change touches.
class Lettering {
public:
    /// How the letters are drawn.
    struct Ink {
        Color color;
        const TextStyle* style = nullptr;  ///< Null for the default one.
        bool outlined = true;
        float pixelsPerUnit = 1;  ///< How large they will be in the window.
    };

    /// A null font is the default one.
    void SetSource(const std::string& text, bool rich, const AssetPtr<Font>& font);

    Vec2 Measure(const TextBox& box);
    const TextLayout& LayOut(const TextBox& box);
    void AddTo(Mesh& mesh, const TextBox& box, Vec2 topLeft, const Ink& ink);
    /// Whether the mesh last made should be made again, to be sharp at this scale.
    bool IsStale(float pixelsPerUnit) const;

    const RichText& Parsed() { return Shaped().source; }
    /// True also for a sprite tag without a picture.
    bool HasMissingGlyph();

private:
    const Font& FontInUse();
    const ShapedText& Shaped();

    std::string _text;
    bool _rich = true;
    AssetPtr<Font> _font;
    AssetPtr<Font> _defaultFont;
    std::shared_ptr<const ShapedText> _shaped;
    std::optional<TextLayout> _layout;
    TextBox _layoutBox;
    float _drawnFontSize = 0;
    int _drawnPixelSize = 0;
};

}  // namespace hx

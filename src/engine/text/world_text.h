#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/text/lettering.h"

namespace hx {

/// A label in the scene, centred on its object and sorted with the sprites.
class WorldText final : public MeshRenderer {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    /// In hundredths of a world unit.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetFont(AssetPtr<Font> font);
    void SetStyle(AssetPtr<TextStyle> style);
    /// In hundredths of an em.
    float CharacterSpacing() const { return _characterSpacing; }
    void SetCharacterSpacing(float spacing);
    /// The text's width and height in world units, before the object's scale.
    Vec2 Extent();

    void Draw(const DrawContext& context) override;

private:
    template <class T>
    void Change(T& field, T value);
    /// A single line centred on the object.
    TextBox PointBox() const;

    std::string _text;
    Color _color{1, 1, 1, 1};
    float _fontSize = 40;
    float _characterSpacing = 0;
    AssetPtr<Font> _font;
    AssetPtr<TextStyle> _style;
    Lettering _lettering;
    bool _meshDirty = true;
};

}  // namespace hx

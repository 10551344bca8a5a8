#pragma once

#include <memory>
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
    void SetFont(std::shared_ptr<Font> font);
    void SetStyle(std::shared_ptr<TextStyle> style);

private:
    std::string _text;
    Color _color{1, 1, 1, 1};
    float _fontSize = 40;
    std::shared_ptr<Font> _font;
    std::shared_ptr<TextStyle> _style;
    mutable Lettering _lettering;
    bool _meshDirty = true;
};

}  // namespace hx

/*
 * Keeps a mesh of glyphs for one line of text and rebuilds it only when needed. The setters go
 * through Change, which marks the mesh dirty; Draw rebuilds it if it is dirty or the lettering is
 * stale for the current scale, then leaves the drawing to MeshRenderer. Extent measures with the
 * same box as Draw, so both agree on the size.
 */
#include "engine/text/world_text.h"

#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace hx {
namespace {

constexpr float HUNDREDTH = 0.01f;

}  // namespace

REGISTER_COMPONENT(WorldText);

void WorldText::Describe(Fields& fields) {
    fields("text", _text)("size", _fontSize)("color", _color)("font", _font)("style", _style);
    fields("characterSpacing", _characterSpacing);
    MeshRenderer::Describe(fields);
}

template <class T>
void WorldText::Change(T& field, T value) {
    // An equal value leaves the mesh alone, so a setter may be called every frame without a
    // rebuild.
    if (field == value) return;
    field = std::move(value);
    _meshDirty = true;
}

void WorldText::SetText(std::string text) { Change(_text, std::move(text)); }

void WorldText::SetColor(const Color& color) { Change(_color, color); }

void WorldText::SetFontSize(float size) { Change(_fontSize, size); }

void WorldText::SetFont(AssetPtr<Font> font) { Change(_font, std::move(font)); }

void WorldText::SetStyle(AssetPtr<TextStyle> style) { Change(_style, std::move(style)); }

void WorldText::SetCharacterSpacing(float spacing) { Change(_characterSpacing, spacing); }

Vec2 WorldText::Extent() {
    _lettering.SetSource(_text, true, _font);
    return _lettering.Measure(PointBox());
}

TextBox WorldText::PointBox() const {
    // A font size of 40 becomes 0.4 world units. As it is also the smallest size, the empty box
    // centres the text but cannot shrink it.
    const float size = _fontSize * HUNDREDTH;
    return {.size = {0, 0},
            .alignment = {0.5f, 0.5f},
            .fontSize = size,
            .minFontSize = size,
            .characterSpacing = _characterSpacing * HUNDREDTH,
            .wrap = false};
}

void WorldText::Draw(const DrawContext& context) {
    // The object's own scale is left out: it is mostly animated, and every step would draw the glyphs anew.
    const float pixelsPerUnit =
        RenderSystem::Instance().pixelScale * VirtualScreen::Size().y / (2 * context.camera.orthographicSize);
    // The flag is cleared as it is read, and a dirty mesh is rebuilt whatever IsStale would say.
    if (std::exchange(_meshDirty, false) || _lettering.IsStale(pixelsPerUnit)) {
        mesh.Clear();
        _lettering.SetSource(_text, true, _font);
        _lettering.AddTo(mesh, PointBox(), {0, 0},
                         {.color = _color, .style = _style.get(), .pixelsPerUnit = pixelsPerUnit});
    }
    MeshRenderer::Draw(context);
}

}  // namespace hx

/*
 * Loads one drawing into librsvg, applies the style sheet if there is one, and renders the
 * document into an image that starts out transparent. A failed call leaves its reason in one
 * shared GError, which ends up in a DataError that begins with the drawing's place in its source.
 */
#include "packer/importers/art/svg_rasterizer.h"

#include <memory>

#include <librsvg/rsvg.h>

#include "engine/core/data_node.h"
#include "packer/importers/art/canvas_on_image.h"
#include "packer/importers/art/svg_document.h"

namespace hx {
namespace {

const guint8* Bytes(std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); }

[[noreturn]] void Fail(const SvgDrawing& drawing, GError* error) {
    // Frees the error as the exception leaves, after its message has been formatted; a null error
    // is allowed.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw DataError("{0}: {1}", drawing.where, error ? error->message : "cannot be drawn");
}

}  // namespace

Image32 RasterizeSvg(const SvgDrawing& drawing, std::string_view styleSheet) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(Bytes(drawing.svg), drawing.svg.size(), &error), g_object_unref);
    if (!svg) Fail(drawing, error);
    if (!styleSheet.empty() && !rsvg_handle_set_stylesheet(svg.get(), Bytes(styleSheet), styleSheet.size(), &error)) {
        Fail(drawing, error);
    }

    Image32 image(drawing.texelSize, COLOR_CLEAR);
    // Covers the whole image, so the drawing is scaled to the texel size.
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.size.x), static_cast<double>(image.size.y)};
    if (!rsvg_handle_render_document(svg.get(), CanvasOnImage(image).Get(), &viewport, &error)) Fail(drawing, error);
    return image;
}

}  // namespace hx

#include "packer/importers/art/svg_rasterizer.h"

#include <bit>
#include <memory>
#include <utility>

#include <librsvg/rsvg.h>

#include "engine/core/data_node.h"
#include "packer/importers/art/svg_document.h"

namespace hx {
namespace {

template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(RELEASE), RELEASE>>;

const guint8* Bytes(std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); }

[[noreturn]] void Fail(const SvgDrawing& drawing, GError* error) {
    const Owned<GError, &g_error_free> owned(error);
    throw DataError("{0}: {1}", drawing.where, error ? error->message : "cannot be drawn");
}

/// Cairo's pixels are native 32-bit words with alpha on top, which in memory reads blue, green, red, alpha.
void SwapRedAndBlue(Image32& image) {
    static_assert(std::endian::native == std::endian::little);
    for (size_t i = 0; i < image.bytes.size(); i += Image32::CHANNELS) std::swap(image.bytes[i], image.bytes[i + 2]);
}

}  // namespace

Image32 RasterizeSvg(const SvgDrawing& drawing, std::string_view styleSheet) {
    GError* error = nullptr;
    const Owned<RsvgHandle, &g_object_unref> svg(
        rsvg_handle_new_from_data(Bytes(drawing.svg), drawing.svg.size(), &error));
    if (!svg) Fail(drawing, error);
    if (!styleSheet.empty() && !rsvg_handle_set_stylesheet(svg.get(), Bytes(styleSheet), styleSheet.size(), &error)) {
        Fail(drawing, error);
    }

    const Int2 size = drawing.texelSize;
    Image32 image(size, COLOR_CLEAR);
    const Owned<cairo_surface_t, &cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        image.bytes.data(), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * Image32::CHANNELS));
    const Owned<cairo_t, &cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) Fail(drawing, error);

    cairo_surface_finish(surface.get());
    SwapRedAndBlue(image);
    return image;
}

}  // namespace hx

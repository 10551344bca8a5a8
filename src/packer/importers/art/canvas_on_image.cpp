#include "packer/importers/art/canvas_on_image.h"

#include <bit>
#include <utility>

namespace hx {
namespace {

/// Cairo's pixels are native 32-bit words with alpha on top, which in memory reads blue, green, red, alpha.
void SwapRedAndBlue(Image32& image) {
    static_assert(std::endian::native == std::endian::little);
    for (size_t i = 0; i < image.bytes.size(); i += Image32::CHANNELS) std::swap(image.bytes[i], image.bytes[i + 2]);
}

}  // namespace

CanvasOnImage::CanvasOnImage(Image32& image) : _image(image) {
    SwapRedAndBlue(image);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        image.bytes.data(), CAIRO_FORMAT_ARGB32, image.size.x, image.size.y, image.size.x * Image32::CHANNELS);
    _canvas = cairo_create(surface);
    cairo_surface_destroy(surface);
}

CanvasOnImage::~CanvasOnImage() {
    cairo_surface_finish(cairo_get_target(_canvas));
    cairo_destroy(_canvas);
    SwapRedAndBlue(_image);
}

}  // namespace hx

#pragma once

#include <cairo.h>

#include "engine/render/image32.h"

namespace hx {

/// Lends an image to Cairo. While this lives, the image's bytes are in Cairo's order and must be left alone.
class CanvasOnImage {
public:
    explicit CanvasOnImage(Image32& image);
    ~CanvasOnImage();
    CanvasOnImage(const CanvasOnImage&) = delete;
    CanvasOnImage& operator=(const CanvasOnImage&) = delete;

    cairo_t* Get() const { return _canvas; }

private:
    Image32& _image;
    cairo_t* _canvas = nullptr;
};

}  // namespace hx

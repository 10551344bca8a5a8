/*
 * Draws a posed skeleton's pictures, and short labels, into an Image32 through cairo. The
 * constructor wraps the picture's own bytes, so the drawing lands directly in the caller's
 * picture. Paint turns corners from skeleton units into pixels and hands each slot's picture to
 * PaintPicture, which keeps the sprites' pixels in a map for later slots and calls.
 */
#include "packer/importers/skeleton/skeleton_painter.h"

#include <cairo.h>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/sprite.h"

namespace hx {
namespace {

constexpr double LABEL_SIZE = 14;
constexpr double LABEL_GREY = 0.1;

/// Cairo takes red for blue here, which does no harm: it only blends our pictures with each other.
std::shared_ptr<cairo_surface_t> SurfaceOver(Image32& image) {
    // The surface borrows the image's bytes, so the image must stay alive and unresized for as
    // long as cairo holds the surface.
    return {cairo_image_surface_create_for_data(image.bytes.data(), CAIRO_FORMAT_ARGB32, image.size.x, image.size.y,
                                                image.size.x * Image32::CHANNELS),
            cairo_surface_destroy};
}

Image32 Tinted(Image32 image, const Color& color) {
    // Alpha is set to 1 so that the alpha bytes stay as they are; PaintPicture applies the opacity
    // itself.
    const Vec4 factors = color.WithAlpha(1).ToVec4();
    for (size_t i = 0; i < image.bytes.size(); ++i) {
        const float factor = Clamp01(factors[static_cast<int>(i % Image32::CHANNELS)]);
        image.bytes[i] = static_cast<uint8_t>(static_cast<float>(image.bytes[i]) * factor);
    }
    return image;
}

}  // namespace

// cairo_create takes its own reference, so the surface outlives the temporary pointer.
SkeletonPainter::SkeletonPainter(Image32& picture) : _canvas(cairo_create(SurfaceOver(picture).get()), cairo_destroy) {}

void SkeletonPainter::Paint(const Skeleton& skeleton, Vec2 focus, Vec2 position, float pixelsPerUnit) {
    // Slot order is drawing order: a later slot covers an earlier one.
    for (int slot = 0; slot < std::ssize(skeleton.Data().slots); ++slot) {
        std::optional<PosedPicture> posed = skeleton.PictureAt(slot);
        if (!posed) continue;
        // The skeleton's y axis points up and the picture's down, hence the minus. With focus (0,
        // 0), position (100, 200) and 2 pixels per unit, the corner (10, 30) lands on (120, 140).
        for (Vec2& corner : posed->corners) corner = position + (corner - focus) * Vec2(pixelsPerUnit, -pixelsPerUnit);
        PaintPicture(*posed);
    }
}

void SkeletonPainter::Label(const std::string& text, Vec2 position) {
    cairo_t* canvas = _canvas.get();
    cairo_set_font_size(canvas, LABEL_SIZE);
    cairo_text_extents_t extents;
    cairo_text_extents(canvas, text.c_str(), &extents);
    cairo_set_source_rgb(canvas, LABEL_GREY, LABEL_GREY, LABEL_GREY);
    // Cairo starts text at its baseline, which goes 7 pixels below the position to centre the
    // letters roughly.
    cairo_move_to(canvas, position.x - extents.width / 2, position.y + LABEL_SIZE / 2);
    cairo_show_text(canvas, text.c_str());
}

void SkeletonPainter::PaintPicture(const PosedPicture& posed) {
    const Sprite* sprite = posed.picture->sprite.get();
    // The key is the sprite's address, so a sprite must stay alive while this painter is in use.
    Image32& plain = _spritePixels[sprite];
    if (plain.bytes.empty()) plain = sprite->Pixels();
    Image32 pixels = posed.color.WithAlpha(1) == COLOR_WHITE ? plain : Tinted(plain, posed.color);

    const auto& [bottomLeft, topLeft, topRight, bottomRight] = posed.corners;
    const Vec2 right = (topRight - topLeft) / static_cast<float>(pixels.size.x);
    const Vec2 down = (bottomLeft - topLeft) / static_cast<float>(pixels.size.y);
    if (right.x * down.y == right.y * down.x) return;  // a flat transform would put cairo in its error state

    cairo_t* canvas = _canvas.get();
    // The columns are the steps on the canvas for one pixel right and one pixel down in the
    // sprite. A sprite 50 pixels wide whose top edge spans 100 gets a right step of length 2.
    // Three corners settle this, so the fourth is not needed.
    const cairo_matrix_t placement{right.x, right.y, down.x, down.y, topLeft.x, topLeft.y};
    cairo_save(canvas);
    cairo_set_matrix(canvas, &placement);
    cairo_set_source_surface(canvas, SurfaceOver(pixels).get(), 0, 0);
    cairo_paint_with_alpha(canvas, posed.color.a);
    // This also drops cairo's hold on the surface over `pixels`, which must happen before that
    // local image is freed.
    cairo_restore(canvas);
}

}  // namespace hx

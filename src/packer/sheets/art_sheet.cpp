#include "packer/sheets/art_sheet.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "engine/assets/package.h"
#include "engine/render/sprite.h"
#include "packer/importers/art/canvas_on_image.h"

namespace hx {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int FEWEST_COLUMNS = 4;
constexpr int MOST_COLUMNS = 12;
constexpr int MARGIN = 6;
constexpr int LABEL_HEIGHT = 18;
constexpr int FONT_SIZE = 12;
constexpr int PIVOT_RADIUS = 2;
/// A middle tone, on which both white shapes and dark outlines show.
constexpr Color BACKGROUND{0.55f, 0.62f, 0.56f, 1};

std::vector<AssetPtr<Sprite>> SpritesUnder(const std::string& prefix) {
    std::vector<AssetPtr<Sprite>> sprites;
    Package& package = Package::Default();
    for (const std::string& location : package.Locations(std::string(PACKAGE_ROOT) + prefix)) {
        if (package.KindOf(location) == Sprite::KIND) sprites.push_back(package.Load<Sprite>(location));
    }
    if (sprites.empty()) throw Error("There is no art under {0}", prefix);
    return sprites;
}

/// Centres the sprite in the square of that side whose corner is the canvas's origin.
void DrawSprite(cairo_t* canvas, const Sprite& sprite, float side) {
    const Vec2 size = sprite.Size() * std::min(1.0f, (side - 2 * MARGIN) / std::max(sprite.Size().x, sprite.Size().y));
    const Vec2 corner = glm::floor((side - size) / 2.0f);
    Image32 picture = sprite.Pixels();
    const CanvasOnImage source(picture);

    cairo_save(canvas);
    cairo_translate(canvas, corner.x, corner.y);
    cairo_scale(canvas, size.x / picture.size.x, size.y / picture.size.y);
    cairo_set_source_surface(canvas, cairo_get_target(source.Get()), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);

    const Vec2 pivot = corner + size * Vec2(sprite.Pivot().x, 1 - sprite.Pivot().y);
    cairo_set_source_rgb(canvas, 1, 0, 1);
    cairo_arc(canvas, pivot.x, pivot.y, PIVOT_RADIUS, 0, 2 * PI);
    cairo_fill(canvas);
}

void DrawLabel(cairo_t* canvas, const Sprite& sprite, float side) {
    cairo_set_source_rgb(canvas, 0, 0, 0);
    cairo_set_font_size(canvas, FONT_SIZE);
    cairo_move_to(canvas, MARGIN, side + FONT_SIZE);
    cairo_show_text(canvas, Format("{0} {1}x{2}", sprite.Name(), sprite.Size().x, sprite.Size().y).c_str());
    cairo_new_path(canvas);
}

void DrawCells(Image32& sheet, const std::vector<AssetPtr<Sprite>>& sprites, int columns, Int2 cell) {
    const CanvasOnImage canvas(sheet);
    for (int i = 0; i < std::ssize(sprites); ++i) {
        const Int2 corner = Int2(i % columns, i / columns) * cell;
        cairo_identity_matrix(canvas.Get());
        cairo_translate(canvas.Get(), corner.x, corner.y);
        DrawSprite(canvas.Get(), *sprites[i], static_cast<float>(cell.x));
        DrawLabel(canvas.Get(), *sprites[i], static_cast<float>(cell.x));
    }
}

}  // namespace

Image32 DrawArtSheet(const std::string& prefix) {
    const std::vector<AssetPtr<Sprite>> sprites = SpritesUnder(prefix);
    const int count = static_cast<int>(sprites.size());
    const int columns = Clamp(CeilToInt(std::sqrt(count)), FEWEST_COLUMNS, MOST_COLUMNS);
    const Int2 cell(SHEET_WIDTH / columns, SHEET_WIDTH / columns + LABEL_HEIGHT);

    Image32 sheet({SHEET_WIDTH, (count + columns - 1) / columns * cell.y}, BACKGROUND);
    DrawCells(sheet, sprites, columns, cell);
    return sheet;
}

}  // namespace hx

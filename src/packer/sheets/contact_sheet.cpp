/*
 * Draws labelled pictures in a grid on one image. The number of pictures and the shape of a cell
 * decide the columns, and from these follow the size of a cell and the height of the sheet. Each
 * picture is shrunk if need be, centred in its room and marked at its pivot.
 */
#include "packer/sheets/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "engine/assets/package.h"
#include "packer/importers/art/canvas_on_image.h"

namespace hx {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int FEWEST_COLUMNS = 3;
constexpr int MOST_COLUMNS = 12;
constexpr float MARGIN = 4;
constexpr int LABEL_HEIGHT = 18;
constexpr int FONT_SIZE = 12;
constexpr int PIVOT_RADIUS = 2;

/// Fills the room whose corner is the canvas's origin, and writes the label below it.
void DrawCell(cairo_t* canvas, SheetCell& cell, Vec2 room) {
    const Vec2 fit = (room - 2 * MARGIN) / cell.size;
    // The 1 keeps small pictures from being enlarged. In a room of 400 by 400, the margins leave
    // 392, so a picture of 784 by 392 is halved to 392 by 196.
    const Vec2 size = cell.size * std::min({1.0f, fit.x, fit.y});
    // Whole pixels keep a picture that is not scaled from being blurred.
    const Vec2 corner = glm::floor((room - size) / 2.0f);
    const CanvasOnImage source(cell.picture);

    cairo_save(canvas);
    cairo_translate(canvas, corner.x, corner.y);
    cairo_scale(canvas, size.x / cell.picture.size.x, size.y / cell.picture.size.y);
    cairo_set_source_surface(canvas, cairo_get_target(source.Get()), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);

    // The pivot counts from the bottom but cairo's y runs downwards, hence 1 - y: a pivot of (0.5,
    // 0) lands in the middle of the lower edge.
    const Vec2 pivot = corner + size * Vec2(cell.pivot.x, 1 - cell.pivot.y);
    cairo_set_source_rgb(canvas, 1, 0, 1);
    // The label of the cell before leaves a current point, and without a new path the arc would be
    // joined to it by a line.
    cairo_new_path(canvas);
    cairo_arc(canvas, pivot.x, pivot.y, PIVOT_RADIUS, 0, 2 * PI);
    cairo_fill(canvas);

    cairo_set_source_rgb(canvas, 0, 0, 0);
    cairo_set_font_size(canvas, FONT_SIZE);
    cairo_move_to(canvas, MARGIN, room.y + FONT_SIZE);
    cairo_show_text(canvas, cell.label.c_str());
}

}  // namespace

Image32 ComposeSheet(std::vector<SheetCell> cells, int tallness) {
    const int count = static_cast<int>(cells.size());
    // Columns squared come to about count times tallness, which makes the sheet roughly square.
    // For 20 square cells the root is 4.47, so there are 5 columns, 4 rows and rooms 320 wide.
    const int columns = Clamp(CeilToInt(std::sqrt(count * tallness)), FEWEST_COLUMNS, MOST_COLUMNS);
    const Int2 room = SHEET_WIDTH / columns * Int2(1, tallness);
    const Int2 pitch = room + Int2(0, LABEL_HEIGHT);

    // The division rounds up, so a last row that is only partly filled still gets its height.
    Image32 sheet({SHEET_WIDTH, (count + columns - 1) / columns * pitch.y}, SHEET_BACKGROUND);
    {
        const CanvasOnImage canvas(sheet);
        for (int i = 0; i < count; ++i) {
            const Int2 corner = Int2(i % columns, i / columns) * pitch;
            // Drops the shift of the previous cell, which would otherwise add to this one.
            cairo_identity_matrix(canvas.Get());
            cairo_translate(canvas.Get(), corner.x, corner.y);
            DrawCell(canvas.Get(), cells[i], room);
        }
    }
    return sheet;
}

std::vector<std::string> LocationsUnder(const std::string& prefix, std::string_view kind) {
    const Package& package = Package::Default();
    std::vector<std::string> locations = package.Locations(std::string(PACKAGE_ROOT) + prefix);
    std::erase_if(locations, [&](const std::string& location) { return package.KindOf(location) != kind; });
    if (locations.empty()) throw Error("There is no {0} under {1}", kind, prefix);
    return locations;
}

}  // namespace hx

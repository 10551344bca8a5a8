#pragma once

#include <string>
#include <vector>

#include "engine/render/image32.h"

namespace hx {

/// One picture of a contact sheet.
struct SheetCell {
    std::string label;
    Image32 picture;
    /// As it should appear, unless its cell is smaller.
    Vec2 size;
    /// A point to mark, as a fraction of the picture from its bottom left.
    Vec2 pivot;
};

/// A middle tone, on which both white shapes and dark outlines show.
inline constexpr Color SHEET_BACKGROUND{0.55f, 0.62f, 0.56f, 1};

/// Lays the pictures out in a grid of cells that are `tallness` times as high as wide, each over its label.
Image32 ComposeSheet(std::vector<SheetCell> cells, int tallness = 1);

/// The locations of the default package's assets of a kind whose paths begin with `prefix`. Throws when there are none.
std::vector<std::string> LocationsUnder(const std::string& prefix, std::string_view kind);

}  // namespace hx

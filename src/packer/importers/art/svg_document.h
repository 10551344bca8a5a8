#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace hx {

/// One sprite of an SVG source, ready to be rasterised.
struct SvgDrawing {
    /// The symbol's id in a sheet; empty when the whole file is the drawing.
    std::string id;
    /// "file:line", for messages.
    std::string where;
    SpriteLayout layout;
    Int2 texelSize;
    /// A whole SVG document that shows only this drawing.
    std::string svg;
};

/// The sprites of an SVG source: itself when its root has a size, else each of its top-level symbols that has one.
/// Throws a `DataError` for malformed XML, a bad attribute or a reference to an id that the file lacks.
std::vector<SvgDrawing> ReadSvgDrawings(std::string_view source, const std::string& fileName);

}  // namespace hx

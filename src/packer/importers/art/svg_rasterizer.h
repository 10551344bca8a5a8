#pragma once

#include <string_view>

#include "engine/render/image32.h"

namespace hx {

struct SvgDrawing;

/// Draws the drawing with the style sheet applied. Throws a `DataError` when it cannot be drawn.
Image32 RasterizeSvg(const SvgDrawing& drawing, std::string_view styleSheet);

}  // namespace hx

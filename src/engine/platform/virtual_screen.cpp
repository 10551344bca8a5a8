#include "engine/platform/virtual_screen.h"

#include "engine/platform/platform.h"

namespace hx {

Int2 VirtualScreen::_size{SCREEN_WIDTH, SCREEN_HEIGHT};

Int2 VirtualScreen::SizeFor(Int2 windowSize) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return {SCREEN_WIDTH, SCREEN_HEIGHT};
    const int64_t width = windowSize.x;
    const int64_t height = windowSize.y;
    // Compared in whole numbers, so that a window of exactly the design's shape gets exactly its size.
    if (height * SCREEN_WIDTH >= width * SCREEN_HEIGHT) {
        return {SCREEN_WIDTH, static_cast<int>((height * SCREEN_WIDTH + width / 2) / width)};
    }
    return {static_cast<int>((width * SCREEN_HEIGHT + height / 2) / height), SCREEN_HEIGHT};
}

}  // namespace hx

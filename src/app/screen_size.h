#pragma once

namespace hx {

/// The size of the screen at start-up, and the size that the game is designed for. Until start-up records the screen,
/// it is the design's.
class ScreenSize {
public:
    static constexpr int DEISGN_WIDTH = 1080;
    static constexpr int DEISGN_HEIGHT = 2160;
    static constexpr float DEISGN_ASPECT_RATIO = static_cast<float>(DEISGN_WIDTH) / DEISGN_HEIGHT;

    static void Init(int width, int height) {
        _width = width;
        _height = height;
        aspectRatio = static_cast<float>(width) / static_cast<float>(height);
    }

    static int width() { return _width; }
    static int height() { return _height; }

    /// Width over height.
    static inline float aspectRatio = DEISGN_ASPECT_RATIO;

private:
    static inline int _width = DEISGN_WIDTH;
    static inline int _height = DEISGN_HEIGHT;
};

}  // namespace hx

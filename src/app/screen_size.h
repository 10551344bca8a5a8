#pragma once

namespace hx {

/// The size of the screen at start-up, and the size that the game is designed for. Until start-up records the screen,
/// it is the design's. A size is kept as it is given, fractions and all, so that what fits itself to the screen sees
/// its exact shape.
class ScreenSize {
public:
    static constexpr int DEISGN_WIDTH = 1080;
    static constexpr int DEISGN_HEIGHT = 2160;
    static constexpr float DEISGN_ASPECT_RATIO = static_cast<float>(DEISGN_WIDTH) / DEISGN_HEIGHT;

    static void Init(float width, float height) {
        _width = width;
        _height = height;
        aspectRatio = width / height;
    }

    static float width() { return _width; }
    static float height() { return _height; }

    /// Width over height.
    static inline float aspectRatio = DEISGN_ASPECT_RATIO;

private:
    static inline float _width = DEISGN_WIDTH;
    static inline float _height = DEISGN_HEIGHT;
};

}  // namespace hx

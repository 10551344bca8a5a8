#pragma once

#include <cstdint>

namespace hx {

/// The clocks of the frame loop, in seconds. They stand still within a frame.
class Time {
public:
    static constexpr float FIXED_DELTA = 0.02f;
    /// A longer frame counts as this long, except on the real clock.
    static constexpr float MAX_DELTA = 0.1f;

    static float Delta() { return _clocks.unscaledDelta * _clocks.frameScale; }
    static float UnscaledDelta() { return _clocks.unscaledDelta; }
    /// Scaled time since the engine started.
    static double Now() { return _clocks.now; }
    static double RealNow() { return _clocks.realNow; }
    static int64_t Frame() { return _clocks.frame; }

    static float Scale() { return _clocks.scale; }
    /// Counts from the next frame on.
    static void SetScale(float scale) { _clocks.scale = scale; }

private:
    friend class Engine;

    struct Clocks {
        float unscaledDelta = 0;
        float scale = 1;
        float frameScale = 1;
        double now = 0;
        double realNow = 0;
        int64_t frame = 0;
    };

    static void Advance(float realSeconds);

    static Clocks _clocks;
};

}  // namespace hx

#pragma once

namespace hx {

/// The brief brightening of a bar whose value has changed.
struct BarFlash {
    /// A flash that is fading rises again.
    void Start() { isRunning = isRising = true; }
    void Advance(float deltaTime);

    /// From 0 to 1.
    float intensity = 0;
    bool isRunning = false;
    bool isRising = false;
};

/// The part of a bar that was just lost. It stands while hits keep coming, though not for ever, and then shrinks.
struct BarTrail {
    void Advance(float target, bool isBeingHit, double now, float deltaTime);

    /// Where it ends, as a fraction of the bar.
    float end = 1;
    /// When the present series of hits began.
    double seriesStart = 0;
};

/// The pulse of a bar that is nearly empty. It fades out once the danger is over.
struct BarWarning {
    void Advance(float fraction, float deltaTime);

    /// From 0 to 1.
    float intensity = 0;
    bool isInDanger = false;
    bool isRising = false;
};

}  // namespace hx

#pragma once

#include "engine/core/random.h"

namespace hx {

/// The running engine's chance, for the main thread. Each engine seeds its own from its platform as it starts, so a
/// test that makes an engine owns it; without an engine there is none to draw from.
class Random {
public:
    /// For whatever can affect play.
    static RandomGenerator& Play();
    /// For what only shows, so that drawing or not drawing changes no game.
    static RandomGenerator& Looks();

    static int Range(int min, int max) { return Play().Range(min, max); }
    static float Range(float min, float max) { return Play().Range(min, max); }
    static float Value() { return Play().Value(); }
};

}  // namespace hx

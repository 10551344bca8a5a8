#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// The day's number, and a strip that empties as the day's time runs out.
class DayLifeWidget final : public Behaviour {
public:
    /// Plays nightfall and empties the strip.
    void PlayToNight();
};

}  // namespace hx

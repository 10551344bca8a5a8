#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// The big countdown of a day's last seconds.
class CountDownBehaviour final : public Behaviour {
public:
    /// Hides it, because the day is over.
    void PlayToNight();
};

}  // namespace hx

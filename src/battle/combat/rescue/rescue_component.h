#pragma once

#include "engine/ecs/entity.h"

namespace hx {

/// A captive waiting to be cut free.
struct RescueComponent {
    /// It is freed when this passes 1, and joins the party a little later.
    float rescueProgress = 0;

    /// A scissor has been spent on it.
    bool isRescueSuccess = false;

    /// Its marker at the edge of the screen.
    Entity hintEntity;
};

}  // namespace hx

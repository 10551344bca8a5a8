#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Stretches each link of a chain from its node to the next, and ends the chains whose time is up.
class LinkedEffectSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

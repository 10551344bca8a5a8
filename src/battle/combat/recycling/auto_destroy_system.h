#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Counts down the entities that have a lifetime, fades those that ask for it, and tags them for recycling.
class AutoDestroySystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

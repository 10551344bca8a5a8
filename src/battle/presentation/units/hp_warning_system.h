#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Blinks the edge of the screen while the hero is alive and close to death.
class HpWarningSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Fills each ground warning in step with the skill, bullet or buff that made it, and recycles it when that has moved
/// on.
class AlertCheckSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

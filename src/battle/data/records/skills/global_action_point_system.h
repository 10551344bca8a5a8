#pragma once

#include "engine/ecs/system.h"

namespace hx {

struct ActionPointComponent;

/// Carries the listeners that react to hits and deaths anywhere on the battlefield.
class GlobalActionPointSystem final : public System {
public:
    ActionPointComponent& ActionPoints() const;

private:
    void OnCreate() override;
};

}  // namespace hx

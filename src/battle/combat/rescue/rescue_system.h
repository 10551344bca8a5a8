#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Lets a hero who holds a scissor free the nearest captive by standing beside it. The captive then fights on as a
/// partner, in the same scene object.
class RescueSystem final : public System {
public:
    static constexpr float RescueDistanceSQ = 4;

    void OnUpdate() override;
};

}  // namespace hx

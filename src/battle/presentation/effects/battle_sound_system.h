#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Plays the sounds that the rules asked for in this frame, through the day's loader.
class BattleSoundSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

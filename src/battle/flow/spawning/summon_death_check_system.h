#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Kills every summon whose summoner is dead or gone.
class SummonDeathCheckSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

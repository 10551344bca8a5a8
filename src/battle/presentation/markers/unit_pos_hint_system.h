#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Keeps each hint arrow on the edge of the open part of the screen, pointing at its unit, and shows it while that is
/// out of view.
class UnitPosHintSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

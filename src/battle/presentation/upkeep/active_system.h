#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Carries out the requests of this frame to show or hide an entity's scene object.
class ActiveSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

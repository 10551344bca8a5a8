#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Once everything has moved, brings the camera to the hero and then every HP bar up to date.
class UpdateHpBarSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

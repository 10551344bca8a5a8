#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Hands each unit's move speed to its navigation agent.
class AttributeSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

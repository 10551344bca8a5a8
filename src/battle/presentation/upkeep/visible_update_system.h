#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Hides the scene objects of entities that are far out of view. Each is tested rarely, and sooner the nearer it is to
/// coming in.
class VisibleUpdateSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

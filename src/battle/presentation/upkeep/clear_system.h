#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// Ends a unit's frame: clears the flags that hold for one frame, drops a dead target, and starts or fades the hurt
/// flash.
class ClearSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

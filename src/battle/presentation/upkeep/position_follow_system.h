#pragma once

#include "battle/data/component_lookup_container.h"
#include "engine/ecs/system.h"

namespace hx {

/// Moves whatever rides on a unit onto it. A follower whose unit is gone stays where it was.
class PositionFollowSystem final : public System {
public:
    void OnUpdate() override;

private:
    void OnCreate() override { _lookup = ComponentLookupContainer(GetWorld()); }

    ComponentLookupContainer _lookup;
};

}  // namespace hx

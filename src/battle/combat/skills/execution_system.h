#pragma once

#include <vector>

#include "battle/data/records/skills/action_flow.h"
#include "engine/ecs/system.h"

namespace hx {

/// Plays the timeline of every running skill: the caster's animation phases, the moment its effects land, and its
/// bullets. A run ends when every clip is complete, when its target is gone, or when the caster may no longer cast.
class ExecutionSystem final : public System {
public:
    void OnUpdate() override;

private:
    std::vector<ActionFlow> _scratchFlows;
};

}  // namespace hx

#pragma once

#include <memory>

#include "engine/ecs/system.h"

namespace hx {

class Crowd;

/// Walks the agents to their destinations, round one another and apart, and keeps the SpatialPartition singleton up
/// to date. Positions are read afresh every step, so a rule may place an agent directly.
class NavigationSystem final : public System {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    void OnUpdate() override;

    /// Scales the agents' time; 0 freezes them.
    void SetTimeFactor(float factor) { _timeFactor = factor; }
    float TimeFactor() const { return _timeFactor; }

private:
    void OnCreate() override;

    std::unique_ptr<Crowd> _crowd;
    float _timeFactor = 1;
};

}  // namespace hx

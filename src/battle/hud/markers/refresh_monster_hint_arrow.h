#pragma once

#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// The arrow on the screen's edge that announces a wave. It goes when the first enemy comes into view. It stands on
/// the edge of the open part of the screen, like the hints for captives, on the side where the wave comes from.
class RefreshMonsterHintArrow final : public Behaviour {
private:
    void Start() override;
    void LateUpdate() override;

    /// The world of the HUD that the arrow stands in.
    WorldRef _world;
};

}  // namespace hx

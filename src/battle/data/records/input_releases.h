#pragma once

namespace hx {

/// The releases of the aim and of the move command that the HUD reported since the input system's last update. Each
/// becomes a trigger of the input record that lasts exactly one update, whatever the HUD does in between. The world
/// holds the one record.
struct InputReleases {
    bool indicatorSkillTrigger = false;
    bool indicatorMoveAttackTrigger = false;
};

}  // namespace hx

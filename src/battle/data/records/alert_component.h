#pragma once

#include "battle/base/battle_enums.h"
#include "engine/ecs/entity.h"

namespace hx {

/// A ground warning that shows where an attack will land, and what made it.
struct AlertComponent {
    Entity abilityEntity;
    Entity bulletEntity;
    Entity buffEntity;
    AlertType alertType = AlertType::None;
    bool createByAbility = false;
    bool createByBullet = false;
    bool createByBuff = false;

    /// How full the marker is; the view clamps it to [0, 1].
    float progress = 0;
};

}  // namespace hx

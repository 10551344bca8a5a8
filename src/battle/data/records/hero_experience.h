#pragma once

#include "battle/data/records/exp_component.h"

namespace hx {

/// A copy of the hero's experience as the loot last raised it, which the HUD's bar fills towards. It starts each fight
/// at level 1 with nothing, until the hero joins. The world holds the one record.
struct HeroExperience {
    ExpComponent playerExp{.level = 1};
};

}  // namespace hx

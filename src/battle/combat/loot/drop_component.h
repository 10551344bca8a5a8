#pragma once

#include "config/journey/drop_item_data.h"
#include "engine/core/math.h"

namespace hx {

/// A pile of loot on its way from where it fell to the hero.
struct DropComponent {
    bool isAbsorbing = false;
    DropItemData dropItemData;
    float moveSpeed = 0;
    float lifeTime = 0;

    /// Where it scatters to before it flies off.
    Vec3 randomDropPos{0, 0, 0};
    Vec3 initDropPos{0, 0, 0};
};

}  // namespace hx

#pragma once

#include "config/fixed_list.h"
#include "engine/ecs/entity.h"

namespace hx {

/// The units that one skill can aim at. A search stops adding when it is full.
using TargetList = FixedList<Entity, 63>;

}  // namespace hx

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ecs/entity.h"

namespace hx {

/// The units whose HP bars have nothing to show until something happens to them, by entity index. A bar passes over a
/// whole, unshielded normal monster, and while the monster stays so its bar reads none of its records: whatever
/// changes a unit's HP, shield, maximum HP or life stirs the unit here, and its bar looks again. The world holds it.
struct HealthMarks {
    /// The version of the unit whose bar last found nothing to show, or 0 when the bar must look.
    std::vector<uint32_t> settled;

    void Stir(Entity unit) {
        if (unit.index < settled.size()) settled[unit.index] = 0;
    }
    bool IsSettled(Entity unit) const { return IsSettledIn(settled, unit); }
    /// The same of the marks as they lay when `settled` was taken from them.
    static bool IsSettledIn(std::span<const uint32_t> settled, Entity unit) {
        return unit && unit.index < settled.size() && settled[unit.index] == unit.version;
    }
    void Settle(Entity unit) {
        if (unit.index >= settled.size()) settled.resize(unit.index + 1);
        settled[unit.index] = unit.version;
    }
};

}  // namespace hx

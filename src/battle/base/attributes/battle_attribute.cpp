/*
 * Reads an attribute's float as a number or flag, and stacks values onto it by its overlay type.
 */
#include "battle/base/attributes/battle_attribute.h"

#include <cmath>

#include "engine/core/math.h"

namespace hx {

int BattleAttribute::IntValue() const { return ToInt(currentValue); }

bool BattleAttribute::BoolValue() const {
    constexpr float TOLERANCE = 1e-6f;
    // Only values close to 1 are true: 2 gives false. The tolerance absorbs rounding from earlier
    // stacking.
    return std::abs(currentValue - 1) < TOLERANCE;
}

BattleAttribute& BattleAttribute::Overlay(float other) {
    switch (overlayType) {
        case OverlayType::NumAdd: currentValue += other; break;
        case OverlayType::Mult: currentValue *= other; break;
        case OverlayType::Replace: currentValue = other; break;
        // Types without a rule leave the value as it is.
        default: break;
    }
    return *this;
}

}  // namespace hx

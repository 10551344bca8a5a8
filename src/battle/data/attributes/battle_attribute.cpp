/*
 * Builds an attribute whose stacking rule comes from its table row, then applies that rule to each
 * value stacked on it.
 */
#include "battle/data/attributes/battle_attribute.h"

#include <cmath>

#include "config/battle/battle_attribute_template.h"
#include "engine/core/math.h"

namespace hx {

BattleAttribute BattleAttribute::GetAttribute(AttributeType attributeType) {
    const auto& row = BattleAttributeTemplateManager::Instance().Require(static_cast<int>(attributeType));
    return {.attributeType = attributeType, .overlayType = row.OverlayType};
}

BattleAttribute BattleAttribute::GetAttribute(std::string_view attributeString) {
    return GetAttribute(BattleAttributeTemplateManager::Instance().GetAttributeType(attributeString));
}

int BattleAttribute::IntValue() const { return ToInt(currentValue); }

// Flags are stored as floats, so only a value within the tolerance of 1 is true; 0 and 2 are both
// false.
bool BattleAttribute::BoolValue() const {
    constexpr float TOLERANCE = 1e-6f;
    return std::abs(currentValue - 1) < TOLERANCE;
}

BattleAttribute& BattleAttribute::Overlay(float other) {
    // Stacking 2 on a current value of 10 gives 12, 20 or 2 in the order of these cases. Another
    // overlay type leaves the value as it was.
    switch (overlayType) {
        case OverlayType::NumAdd: currentValue += other; break;
        case OverlayType::Mult: currentValue *= other; break;
        case OverlayType::Replace: currentValue = other; break;
        default: break;
    }
    return *this;
}

}  // namespace hx

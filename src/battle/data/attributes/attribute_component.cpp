/*
 * Raises a unit's hit points along with its maximum as values are stacked, with level gains taking
 * the same path.
 */
#include "battle/data/attributes/attribute_component.h"

#include "config/collection/hero_level_template.h"
#include "engine/core/error.h"
#include "engine/core/math.h"

namespace hx {

// The sum is taken in double, where two large ints cannot overflow.
int AttributeComponent::FinalMaxHPWithShield() const { return ToInt(static_cast<double>(FinalMaxHP()) + Shield); }

void AttributeComponent::Overlay(AttributeType attributeType, float value) {
    // Read before the container changes, so that the difference is this overlay's alone: HP 50 of
    // 100 becomes 70 when the maximum rises to 120.
    const double oldMaxHp = FinalMaxHP();
    attributeContainer.Overlay(attributeType, value);
    const double growth = FinalMaxHP() - oldMaxHp;
    if (growth > 0) HP = ToInt(HP + growth);
}

void AttributeComponent::UpdatePlayerAttributeByLevel(int level) {
    for (const HeroLevelUpAttribute& gain : HeroLevelTemplateManager::Instance().Require(level).attributes) {
        Overlay(gain.attributeType, gain.value);
    }
    attributeContainer.LogDesc(Format("Player LevelUp level:{0} ", level));
}

}  // namespace hx

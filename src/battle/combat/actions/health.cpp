/*
 * Changes HP and shield on an attribute component, doing the sums in double so that extreme
 * amounts cannot overflow an int.
 */
#include "battle/combat/actions/health.h"

#include <algorithm>

#include "battle/data/attributes/attribute_component.h"
#include "engine/core/math.h"

namespace hx {
namespace {

constexpr float LAST_STAND_SHARE = 0.3f;

}  // namespace

int AddClamped(int a, int b) { return ToInt(static_cast<double>(a) + b); }

int Heal(AttributeComponent& attribute, int amount) {
    const int before = attribute.HP;
    // At 90 of 100 HP, a heal of 30 sets 100 and returns 10. A negative amount lowers HP, but not
    // below 0.
    attribute.HP = std::max(std::min(AddClamped(before, amount), attribute.FinalMaxHP()), 0);
    return attribute.HP - before;
}

void LoseHP(AttributeComponent& attribute, int amount) {
    attribute.HP = std::max(ToInt(static_cast<double>(attribute.HP) - amount), 0);
}

void TakeDamage(AttributeComponent& attribute, int damage, bool isPlayer) {
    const int absorbed = Clamp(attribute.Shield, 0, damage);
    attribute.Shield -= absorbed;

    // Must be read before HP drops. With a maximum of 100, a player at 31 HP survives any blow
    // with 1, while one at 30 can fall to 0.
    const bool hasLastStand =
        isPlayer && LAST_STAND_SHARE * static_cast<float>(attribute.FinalMaxHP()) < static_cast<float>(attribute.HP);
    LoseHP(attribute, damage - absorbed);
    if (attribute.HP == 0 && hasLastStand) attribute.HP = 1;
}

void AddShield(AttributeComponent& attribute, int shield) {
    // A shield that ran out starts a new peak, so an old peak of 80 does not outlive it.
    const int highestSoFar = attribute.Shield != 0 ? attribute.EarnedMaxShieldPoint : 0;
    attribute.Shield = AddClamped(attribute.Shield, shield);
    attribute.EarnedMaxShieldPoint = std::max(attribute.Shield, highestSoFar);
}

}  // namespace hx

/*
 * Pins down the arithmetic of unit attributes without a fight. Plain builds a container in which
 * each test sets the few slots it needs; values are then changed by SetValue, Overlay or ReCalc
 * and read back through the finals. The last test does the same for the two number types that
 * gather bonuses.
 */
#include <limits>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/attributes/numeric.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using enum AttributeType;

BattleAttributeContainer Plain() {
    BattleAttributeContainer container;
    // Starts at 1, so slot 0 is left as constructed.
    for (int slot = 1; slot < BattleAttributeContainer::Capacity; ++slot) {
        container.SetElement(slot, {static_cast<AttributeType>(slot), OverlayType::NumAdd});
    }
    for (const AttributeType factor :
         {APRate_battleUpgrade, MaxHPRate_battleUpgrade, MSRate_battleUpgrade, ActionSpeedRate}) {
        // These four are factors in a product, so they must begin at 1, both as default and as
        // current value; a 0 would wipe out the final they belong to.
        container.SetElement(static_cast<int>(factor), {factor, OverlayType::Mult, 1, 1});
    }
    return container;
}

TEST(Attributes, FinalsFollowTheirGroupsInSinglePrecision) {
    BattleAttributeContainer container = Plain();
    container.SetValue(AP, 100);
    container.Overlay(APUpRate_equip, 0.05f);
    // In single precision 1.05 is a little less than 1.05, so the product is just under 105 and is
    // cut to 104. Worked in double precision or rounded, it would be 105.
    EXPECT_EQ(container.FinalAP(), 104);
    container.SetValue(APUpRate_equip, 0.2f);
    container.SetValue(APUpRate_battleBuff, 0.1f);
    // Equipment and battle buffs are separate groups that multiply: 100 x 1.2 x 1.1 = 132. Added
    // together they would give 130.
    EXPECT_EQ(container.FinalAP(), 132);
    container.SetValue(AP, std::numeric_limits<float>::infinity());
    // Infinity has no int value, so the final stops at the largest int.
    EXPECT_EQ(container.FinalAP(), std::numeric_limits<int>::max());

    container.SetValue(MS, 4);
    container.Overlay(ActionSpeedRate, 0.5f);
    EXPECT_EQ(container.FinalMS(), 2);
    EXPECT_THAT([&] { container[58]; }, ThrowsError("Out of Range index:58"));
}

TEST(Attributes, ARebuildStartsFromTheDefaultAndIsCapped) {
    BattleAttributeContainer container = Plain();
    container.SetValue(MS, 1);
    const float buffs[] = {1.5f, 2};
    // From the default of 1 the two buffs give 1 x 1.5 x 2 = 3. A cap of 0 or NaN means no cap.
    // The last round would show 7.5 if a rebuild went on from the 2.5 before it.
    for (const auto& [cap, speed] :
         {std::pair{0.f, 3.f}, {2.5f, 2.5f}, {std::numeric_limits<float>::quiet_NaN(), 3.f}}) {
        container.ReCalc(ActionSpeedRate, buffs, cap);
        EXPECT_EQ(container.FinalMS(), speed);
    }
    container.Reset(ActionSpeedRate);
    EXPECT_EQ(container.FinalMS(), 1);

    container.SetElement(static_cast<int>(Crit), {Crit, OverlayType::Replace});
    container.ReCalc(Crit, buffs, 0);
    // For Replace the last value wins, so 1.5 leaves no trace.
    EXPECT_EQ(container.GetFloatValue(Crit), 2);
}

TEST(Attributes, EverySlotKeepsItsOwnFields) {
    BattleAttributeContainer container;
    // Goes through the three overlay types in turn, so neighbouring slots differ in each field and
    // a write that spilled over would be seen.
    const auto overlayOf = [](int slot) { return static_cast<OverlayType>(1 + slot % 3); };
    for (int slot = 0; slot < BattleAttributeContainer::Capacity; ++slot) {
        const auto value = static_cast<float>(slot);
        // The default starts as the negative of the value, so that SaveAsDefaultValue has to
        // overwrite it to pass.
        container.SetElement(slot, {static_cast<AttributeType>(slot), overlayOf(slot), -value, value});
    }
    container.SaveAsDefaultValue();
    // All slots are written before any is read, so that damage done by a later write to an earlier
    // slot is caught.
    for (int slot = 0; slot < BattleAttributeContainer::Capacity; ++slot) {
        const auto type = static_cast<AttributeType>(slot);
        container.Overlay(type, 2);
    }
    for (int slot = 0; slot < BattleAttributeContainer::Capacity; ++slot) {
        const auto type = static_cast<AttributeType>(slot);
        const auto value = static_cast<float>(slot);
        const BattleAttribute read = container[slot];
        EXPECT_EQ(read.attributeType, type) << slot;
        EXPECT_EQ(read.overlayType, overlayOf(slot)) << slot;
        EXPECT_EQ(read.defaultValue, value) << slot;
        const float stacked = overlayOf(slot) == OverlayType::NumAdd ? value + 2
                              : overlayOf(slot) == OverlayType::Mult ? value * 2
                                                                     : 2;
        EXPECT_EQ(container.GetFloatValue(type), stacked) << slot;
        container.Reset(type);
        EXPECT_EQ(container.GetFloatValue(type), value) << slot;
    }
}

TEST(Attributes, HpGrowsWithTheMaximumButDoesNotFallWithIt) {
    AttributeComponent unit{.HP = 50, .attributeContainer = Plain()};
    unit.SetValue(MaxHP, 200);
    unit.Overlay(MaxHP, 100);
    // Overlay lifts HP by the 100 it adds to the maximum. The SetValue before it did not, or HP
    // would be higher still.
    EXPECT_EQ(unit.HP, 150);
    unit.Overlay(MaxHP, -100);
    EXPECT_EQ(unit.HP, 150);
    EXPECT_EQ(unit.FinalMaxHP(), 200);
}

TEST(ModifierNumber, AppliesItsBonusesInTwoStages) {
    Numeric whole;
    // The first stage is (100 + 20) x 1.5 = 180, the second (180 + 10) x 0.9 = 171.
    EXPECT_EQ(whole.SetBase(100).Add(20).PctAdd(50).FinalAdd(10).FinalPctAdd(-10).Value(), 171);
    // Writing the field directly leaves the stored result alone. Recompute then gives (100 x 1.5 +
    // 10) x 0.9 = 144.
    whole.add = 0;
    EXPECT_EQ(whole.Value(), 171);
    whole.Recompute();
    EXPECT_EQ(whole.Value(), 144);
    EXPECT_EQ(FloatNumeric().SetBase(0.5f).PctAdd(50).Value(), 0.75f);
}

}  // namespace
}  // namespace hx

#pragma once

#include "battle/base/attributes/battle_attribute_container.h"
#include "battle/base/battle_enums.h"
#include "config/battle/template_asset.h"

namespace hx {

/// A battle unit's attributes, hit points and shield.
struct AttributeComponent {
    BattleAttributeContainer attributeContainer;
    // Next to the container's finals, which end it: the bars and the animation read these every frame.
    int HP = 0;
    int Shield = 0;
    WeaponType weaponType{};
    ArmorType armorType{};
    IdList dropIds;
    /// The highest shield total since the shield was last empty.
    int EarnedMaxShieldPoint = 0;
    bool isDropScissor = false;
    float agentShapeRadius = 0;
    int initLevel = 0;

    static AttributeComponent DefaultValue(const BattleAttributeContainer& container) {
        return {.attributeContainer = container};
    }

    int FinalAP() const { return attributeContainer.FinalAP(); }
    int FinalMaxHP() const { return attributeContainer.FinalMaxHP(); }
    float FinalAS() const { return attributeContainer.FinalAS(); }
    float FinalMS() const { return attributeContainer.FinalMS(); }

    float HPPercent() const { return static_cast<float>(HP) / static_cast<float>(FinalMaxHP()); }
    float HPPercentWithSheild() const { return static_cast<float>(HP) / static_cast<float>(FinalMaxHPWithShield()); }
    int FinalMaxHPWithShield() const;
    float TotalHP() const { return static_cast<float>(HP) + static_cast<float>(Shield); }

    float GetFloatValue(AttributeType type) const { return attributeContainer.GetFloatValue(type); }
    int GetIntValue(AttributeType type) const { return attributeContainer.GetIntValue(type); }
    bool GetBoolValue(AttributeType type) const { return attributeContainer.GetBoolValue(type); }
    void SetValue(AttributeType type, float value) { attributeContainer.SetValue(type, value); }
    void SaveAsDefaultValue() { attributeContainer.SaveAsDefaultValue(); }
    BattleAttributeContainer& GetContainerRef() { return attributeContainer; }
    /// A copy, whose finals a reader may refresh without writing to the unit.
    BattleAttributeContainer GetAttributeContainer() const { return attributeContainer; }

    /// Stacks a value. HP grows with the maximum, but does not fall with it.
    void Overlay(AttributeType attributeType, float value);

    /// Applies the gains of one row of the hero-level table.
    void UpdatePlayerAttributeByLevel(int level);
};

}  // namespace hx

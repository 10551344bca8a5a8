#pragma once

#include <array>
#include <span>
#include <string_view>

#include "battle/base/attributes/battle_attribute.h"

namespace hx {

/// All attribute slots of a unit, and the four final values (attack, maximum HP, attack speed, move speed) that each
/// follow from a base and four rates. A write recomputes the final it feeds, so reading never writes and any number of
/// threads may read at once.
class BattleAttributeContainer {
public:
    static constexpr int Capacity = static_cast<int>(AttributeType::END);

    /// The attribute table's starting values. This and the next are defined with the tables, which stand on the
    /// container.
    static BattleAttributeContainer DefaultValue();

    /// The starting values with a role's attack, maximum HP and move speed at a level.
    static BattleAttributeContainer GetDefaultAttributeContainer(int templateId, int level);

    /// Throws for an index outside the slots, as does every access by type.
    const BattleAttribute& operator[](int index) const { return _slots[RequireIndexInBounds(index)]; }
    const BattleAttribute& operator[](AttributeType type) const { return (*this)[static_cast<int>(type)]; }

    const BattleAttribute& GetElement(int index) const { return (*this)[index]; }

    /// Writes a whole slot and leaves the finals stale until `Init`.
    void SetElement(int index, const BattleAttribute& slot) { _slots[RequireIndexInBounds(index)] = slot; }
    void Init();

    float GetFloatValue(AttributeType type) const { return (*this)[type].FloatValue(); }
    int GetIntValue(AttributeType type) const { return (*this)[type].IntValue(); }
    bool GetBoolValue(AttributeType type) const { return (*this)[type].BoolValue(); }

    void SetValue(AttributeType type, float value);
    void Overlay(AttributeType type, float value);
    void Overlay(const BattleAttribute& attributeOther);
    /// Caps the current value.
    void SetMax(AttributeType type, float maxValue);
    void Reset(AttributeType type);

    /// Rebuilds a slot from its default by stacking `values` in order. A `maxValue` above 0 caps the result.
    void ReCalc(AttributeType type, std::span<const float> values, float maxValue);

    /// Makes the current values the bases that buffs return to.
    void SaveAsDefaultValue();

    /// Multiplies a slot, however it stacks.
    void AddStageEventDifficulty(AttributeType type, float difficulty);

    int FinalAP() const { return _finalAP; }
    int FinalMaxHP() const { return _finalMaxHP; }
    float FinalAS() const { return _finalAS; }
    float FinalMS() const { return _finalMS; }

    void LogDesc(std::string_view tag) const;

private:
    static int RequireIndexInBounds(int index) {
        if (index < 0 || index >= Capacity) ThrowOutOfRange(index);
        return index;
    }
    [[noreturn]] static void ThrowOutOfRange(int index);

    BattleAttribute& Slot(AttributeType type) { return _slots[RequireIndexInBounds(static_cast<int>(type))]; }
    void UpdateFinalFedBy(AttributeType type);
    float CombineGroup(AttributeType base) const;

    std::array<BattleAttribute, Capacity> _slots{};
    int _finalAP = 0;
    int _finalMaxHP = 0;
    float _finalAS = 0;
    float _finalMS = 0;
};

}  // namespace hx

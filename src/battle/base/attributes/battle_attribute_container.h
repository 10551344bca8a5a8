#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "battle/base/attributes/battle_attribute.h"

namespace hx {

/// All attribute slots of a unit, and the four final values (attack, maximum HP, attack speed, move speed) that each
/// follow from a base and four rates. A write recomputes the final it feeds, so reading never writes and any number of
/// threads may read at once.
///
/// The slots are kept field by field, and the finals come first, followed by the current values of the slots that are
/// read every frame (action speed, skill cool-down reduction): with the unit's HP and shield in front of the container,
/// what the abilities, the animation and the bars read each frame is the record's first 32 bytes.
class BattleAttributeContainer {
public:
    static constexpr int Capacity = static_cast<int>(AttributeType::END);

    /// The attribute table's starting values. This and the next are defined with the tables, which stand on the
    /// container.
    static BattleAttributeContainer DefaultValue();

    /// The starting values with a role's attack, maximum HP and move speed at a level.
    static BattleAttributeContainer GetDefaultAttributeContainer(int templateId, int level);

    /// A copy of a slot. Throws for an index outside the slots, as does every access by type.
    BattleAttribute operator[](int index) const;
    BattleAttribute operator[](AttributeType type) const { return (*this)[static_cast<int>(type)]; }

    BattleAttribute GetElement(int index) const { return (*this)[index]; }

    /// Writes a whole slot and leaves the finals stale until `Init`.
    void SetElement(int index, const BattleAttribute& slot);
    void Init();

    float GetFloatValue(AttributeType type) const { return _current[Place(type)]; }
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

    /// Where a slot's fields are kept in the arrays below.
    static constexpr std::array<int8_t, Capacity> PLACES = [] {
        constexpr AttributeType readEveryFrame[] = {AttributeType::ActionSpeedRate, AttributeType::SkillCDReduction};
        std::array<int8_t, Capacity> places{};
        int next = 0;
        for (const AttributeType type : readEveryFrame) places[static_cast<int>(type)] = static_cast<int8_t>(next++);
        for (int index = 0; index < Capacity; ++index) {
            const auto type = static_cast<AttributeType>(index);
            if (type != readEveryFrame[0] && type != readEveryFrame[1]) places[index] = static_cast<int8_t>(next++);
        }
        return places;
    }();
    static int Place(AttributeType type) { return PLACES[RequireIndexInBounds(static_cast<int>(type))]; }

    /// Runs `change` on a copy of the slot and keeps its current value.
    template <class Change>
    void ChangeSlot(AttributeType type, Change change);
    void UpdateFinalFedBy(AttributeType type);
    float CombineGroup(AttributeType base) const;

    int _finalAP = 0;
    int _finalMaxHP = 0;
    float _finalAS = 0;
    float _finalMS = 0;
    std::array<float, Capacity> _current{};
    std::array<float, Capacity> _default{};
    std::array<AttributeType, Capacity> _types{};
    std::array<OverlayType, Capacity> _overlays{};
};

}  // namespace hx

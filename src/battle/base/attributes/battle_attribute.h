#pragma once

#include <string_view>

#include "battle/base/attributes/attribute_type.h"
#include "engine/core/fields.h"

namespace hx {

/// How an attribute's number is shown.
enum class NumType { Error, NumAdd, Percent, Bool };

/// One numeric quality of a unit, a card or a piece of equipment.
struct BattleAttribute {
    AttributeType attributeType{};
    OverlayType overlayType{};
    /// The base that `Reset` returns to.
    float defaultValue = 0;
    float currentValue = 0;

    /// A slot at 0 that stacks as the attribute table says. The tables, which stand on this record, define it.
    static BattleAttribute GetAttribute(AttributeType attributeType);
    static BattleAttribute GetAttribute(std::string_view attributeString);

    void Describe(Fields& fields) {
        fields("attributeType", attributeType)("overlayType", overlayType);
        fields("defaultValue", defaultValue)("currentValue", currentValue);
    }

    float FloatValue() const { return currentValue; }
    int IntValue() const;
    /// A flag is true when its value is 1.
    bool BoolValue() const;

    /// Adds, multiplies or replaces, by `overlayType`.
    BattleAttribute& Overlay(float other);
    void Set(float value) { currentValue = value; }
    void SaveAsDefault() { defaultValue = currentValue; }
    void Reset() { currentValue = defaultValue; }
};

}  // namespace hx

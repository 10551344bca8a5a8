/*
 * Keeps a unit's attribute slots in parallel arrays, and four combined values in step with them.
 * `PLACES` turns an attribute type into one position shared by the arrays, a write changes the
 * current value there, and `UpdateFinalFedBy` then recomputes the final that the slot feeds.
 * `SetElement` leaves out that last step, so a run of such writes has to end with `Init`. The
 * finals are computed from current values alone, so saving the defaults leaves them valid.
 */
#include "battle/base/attributes/battle_attribute_container.h"

#include <string>

#include "app/base/logging/log_manager.h"
#include "engine/core/error.h"
#include "engine/core/math.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<BattleAttributeContainer>();

/// A group's slots follow its base in this order.
enum GroupSlot { Base, EquipRate, BuffRate, PassiveRate, Multiplier, GroupSize };

// Relies on `AttributeType` numbering a base's four companions directly after it: offset 0 is the
// base, 4 its multiplier, and 5 or a negative offset is outside.
bool IsInGroup(AttributeType type, AttributeType base) {
    const int offset = static_cast<int>(type) - static_cast<int>(base);
    return offset >= 0 && offset < GroupSize;
}

}  // namespace

BattleAttribute BattleAttributeContainer::operator[](int index) const {
    const int place = PLACES[RequireIndexInBounds(index)];
    return {_types[place], _overlays[place], _default[place], _current[place]};
}

void BattleAttributeContainer::SetElement(int index, const BattleAttribute& slot) {
    const int place = PLACES[RequireIndexInBounds(index)];
    _types[place] = slot.attributeType;
    _overlays[place] = slot.overlayType;
    _default[place] = slot.defaultValue;
    _current[place] = slot.currentValue;
}

// Only the current value is written back, so a change to the copy's default or overlay type is
// lost. The caller must run `UpdateFinalFedBy` afterwards.
template <class Change>
void BattleAttributeContainer::ChangeSlot(AttributeType type, Change change) {
    const int place = Place(type);
    BattleAttribute slot{_types[place], _overlays[place], _default[place], _current[place]};
    change(slot);
    _current[place] = slot.currentValue;
}

void BattleAttributeContainer::Init() {
    for (const AttributeType base : {AttributeType::AP, AttributeType::MaxHP, AttributeType::AS, AttributeType::MS}) {
        UpdateFinalFedBy(base);
    }
}

void BattleAttributeContainer::SetValue(AttributeType type, float value) {
    _current[Place(type)] = value;
    UpdateFinalFedBy(type);
}

void BattleAttributeContainer::Overlay(AttributeType type, float value) {
    ChangeSlot(type, [value](BattleAttribute& slot) { slot.Overlay(value); });
    UpdateFinalFedBy(type);
}

// The slot's own overlay type decides how the value stacks; the one in `attributeOther` is not
// consulted.
void BattleAttributeContainer::Overlay(const BattleAttribute& attributeOther) {
    Overlay(attributeOther.attributeType, attributeOther.currentValue);
}

void BattleAttributeContainer::SetMax(AttributeType type, float maxValue) {
    if (GetFloatValue(type) > maxValue) SetValue(type, maxValue);
}

void BattleAttributeContainer::Reset(AttributeType type) {
    const int place = Place(type);
    _current[place] = _default[place];
    UpdateFinalFedBy(type);
}

void BattleAttributeContainer::ReCalc(AttributeType type, std::span<const float> values, float maxValue) {
    ChangeSlot(type, [values, maxValue](BattleAttribute& slot) {
        // Starting from the default keeps earlier results from piling up. For a slot that adds,
        // default 10, values 2 and 3 and a cap of 12 give 15, cut to 12.
        slot.Reset();
        for (const float value : values) slot.Overlay(value);
        if (maxValue > 0 && slot.currentValue > maxValue) slot.Set(maxValue);
    });
    UpdateFinalFedBy(type);
}

void BattleAttributeContainer::SaveAsDefaultValue() { _default = _current; }

void BattleAttributeContainer::AddStageEventDifficulty(AttributeType type, float difficulty) {
    SetValue(type, GetFloatValue(type) * difficulty);
}

void BattleAttributeContainer::LogDesc(std::string_view tag) const {
    LOG.InfoFormat(
        "{0}{1}", tag,
        Format("Attribute AP: {0}, MaxHP: {1}, AS :{2}, MS: {3}", _finalAP, _finalMaxHP, _finalAS, _finalMS));
    std::string slots;
    for (int index = 1; index < Capacity; ++index) {
        slots += Format("{0}: {1}, ", static_cast<AttributeType>(index), _current[PLACES[index]]);
    }
    LOG.InfoFormat("{0}Attribute Desc {1}", tag, slots);
}

void BattleAttributeContainer::ThrowOutOfRange(int index) {
    throw Error("Battle Attribute RequireIndexInBounds Out of Range index:{0}", index);
}

// A type that feeds no final falls through without effect. Attack and maximum HP are rounded down,
// while the two speeds keep their fractions. `ActionSpeedRate` scales the move speed, so writing
// it must refresh that final too.
void BattleAttributeContainer::UpdateFinalFedBy(AttributeType type) {
    if (IsInGroup(type, AttributeType::AP)) {
        _finalAP = FloorToInt(CombineGroup(AttributeType::AP));
    } else if (IsInGroup(type, AttributeType::MaxHP)) {
        _finalMaxHP = FloorToInt(CombineGroup(AttributeType::MaxHP));
    } else if (IsInGroup(type, AttributeType::AS)) {
        _finalAS = CombineGroup(AttributeType::AS);
    } else if (IsInGroup(type, AttributeType::MS) || type == AttributeType::ActionSpeedRate) {
        _finalMS = GetFloatValue(AttributeType::ActionSpeedRate) * CombineGroup(AttributeType::MS);
    }
}

// Single precision and this order of multiplication decide which way a final rounds, and the tables are tuned to them.
float BattleAttributeContainer::CombineGroup(AttributeType base) const {
    const auto slot = [this, base](GroupSlot offset) { return _current[PLACES[static_cast<int>(base) + offset]]; };
    // The rates compound: base 100, rates 0.5, 0.25 and 0 and a multiplier of 1 give 100 * 1.5 *
    // 1.25 = 187.5, which `_finalAP` would hold as 187.
    return slot(Multiplier) * (slot(Base) * (1 + slot(EquipRate)) * (1 + slot(BuffRate)) * (1 + slot(PassiveRate)));
}

}  // namespace hx

/*
 * Rolls equipment pieces from the tables and copies them. A piece built from a table row gets its
 * attribute value, and a weapon also its skill, by chance in the constructor; afterwards `Update`
 * and `Clone` carry those results over instead of rolling again. `GetDefault` goes through the
 * same rolling constructor and then marks the piece as worn and fixed.
 */
#include "player/records/equipment_info.h"

#include <limits>

#include "config/collection/equip_attribute_template.h"
#include "config/collection/equip_skill_template.h"
#include "config/collection/equip_template.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/scene/random.h"

namespace hx {
namespace {

/// The first attribute of the group, with a value from its range; the range's upper end is never drawn.
BattleAttribute RollAttribute(int attributeGroupId) {
    auto& attributes = EquipAttributeTemplateManager::Instance();
    const auto& row = attributes.Require(attributes.GetIdByGroupId(attributeGroupId).at(0));
    // Both ends of the range are read below, so a row with fewer than two numbers has to stop
    // here.
    if (row.Nums.size() < 2) throw Error("Equipment attribute group {0} has no range of values", attributeGroupId);

    BattleAttribute attribute = BattleAttribute::GetAttribute(row.Attribute);
    attribute.Set(static_cast<float>(Random::Range(row.Nums[0], row.Nums[1])));
    return attribute;
}

}  // namespace

// Draws nothing at random, which lets `Clone` start from an empty piece without moving the
// generator on.
EquipmentInfo::EquipmentInfo() {
    count = 1;
    type = TYPE_EQUIPMENT;
}

EquipmentInfo::EquipmentInfo(int genConfigId) : EquipmentInfo() {
    const auto& item = ItemTemplateManager::Instance().Require(genConfigId);
    const auto& equip = EquipTemplateManager::Instance().Require(genConfigId);

    // Negative ids are as likely as positive ones, so the sign of an id says nothing about the
    // piece.
    id = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    configId = genConfigId;
    isNew = true;
    filed = static_cast<int>(equip.Type);
    order = item.Order;
    battleAttribute = RollAttribute(equip.BasicId);
    // Armour keeps `skillId` at 0, which `PlayerInfo::GetSkills` skips.
    if (filed == FILED_WEAPON) skillId = EquipSkillTemplateManager::Instance().GetRandomSkillId(equip.EquipSkillId);
}

// Any value other than `FILED_WEAPON` yields the default armour.
EquipmentPtr EquipmentInfo::GetDefault(int filed) {
    const auto& constants = ConstantTemplateManager::Template();
    auto piece =
        std::make_shared<EquipmentInfo>(filed == FILED_WEAPON ? constants.DefaultWeapon : constants.DefaultArmor);
    piece->isEquiped = true;
    piece->interactable = false;
    // The rolling constructor has just set this to true.
    piece->isNew = false;
    return piece;
}

void EquipmentInfo::Describe(Fields& fields) {
    fields("filed", filed)("order", order)("isEquiped", isEquiped)("interactable", interactable);
    fields("battleAttribute", battleAttribute)("skillId", skillId);
    ItemInfo::Describe(fields);
}

// Identity, slot and worn state stay those of the receiving piece.
void EquipmentInfo::Update(const EquipmentInfo& info) {
    ItemInfo::Update(info);
    battleAttribute = info.battleAttribute;
    skillId = info.skillId;
}

ItemPtr EquipmentInfo::Clone() const {
    auto clone = std::make_shared<EquipmentInfo>();
    clone->id = id;
    clone->configId = configId;
    clone->type = type;
    clone->isEquiped = isEquiped;
    // `*this` selects the overload for `EquipmentInfo`; the base one would leave the attribute and
    // the skill behind.
    clone->Update(*this);
    return clone;
}

std::string EquipmentInfo::attribute() const { return ToText(battleAttribute.attributeType); }

float EquipmentInfo::attributeValue() const { return battleAttribute.currentValue; }

std::string EquipmentInfo::Log() const {
    return Format("configId:{0}\ncount:{1}\nisNew:{2}\nbelongTo:{3}\n", configId, count, isNew, belongTo) +
           Format("isEquiped:{0}\nattributeId:{1}\nskillId:{2}\n", isEquiped, attribute(), skillId) +
           Format("filed:{0}\ninteractable:{1}\n", filed, interactable);
}

}  // namespace hx

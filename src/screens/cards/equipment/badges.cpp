/*
 * Draws small badges that pair an icon with a text, for attributes and for equipment features.
 * Each refresh looks up what it needs from an id or a name and writes it straight to the widgets,
 * so no value is kept between calls. A feature badge can also start from an equipment id, which
 * leads to either the damage or the armour lookup.
 */
#include "screens/cards/equipment/badges.h"

#include <cmath>

#include "config/battle/armor_defense_template.h"
#include "config/battle/battle_attribute_template.h"
#include "config/battle/dam_restrain_template.h"
#include "config/collection/equip_template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

// The floor goes down for negatives too: 12.9 gives 12, and -0.5 gives -1 where a plain cast would
// give 0.
int Whole(float value) { return ToInt(std::floor(value)); }

}  // namespace

REGISTER_COMPONENT(ItemAttributeSimple);
REGISTER_COMPONENT(ItemAttribute);
REGISTER_COMPONENT(ItemFeature);

void ItemAttributeSimple::Describe(Fields& fields) { fields("imgIcon", imgIcon)("value", value); }

void ItemAttributeSimple::Refresh(int attId, float attValue) const {
    widget::SetSprite(imgIcon, BattleAttributeTemplateManager::Instance().Require(attId).IconPath);
    value->SetText(ToText(Whole(attValue)));
}

void ItemAttributeSimple::Refresh(std::string_view attStr, float attValue) const {
    Refresh(static_cast<int>(BattleAttributeTemplateManager::Instance().GetAttributeType(attStr)), attValue);
}

void ItemAttribute::Describe(Fields& fields) {
    fields("imgIcon", imgIcon)("imgUpgrade", imgUpgrade)("txtValue", txtValue)("txtAddValue", txtAddValue);
}

void ItemAttribute::Refresh(std::string_view attStr, float attValue, float nextLevel, bool canUpgrade) const {
    UIIconBinder::LoadAttrIcon(imgIcon, attStr);
    txtValue->SetText(ToText(Whole(attValue)));
    // Both totals are rounded before the subtraction, so the shown value plus the gain equals what
    // the next level will show. With 10.6 and a gain of 0.5 the badge reads 10 and +1, because
    // 11.1 rounds down to 11; rounding the gain alone would give +0.
    txtAddValue->SetText(canUpgrade ? Format("+{0}", Whole(attValue + nextLevel) - Whole(attValue)) : "");
    widget::SetShown(imgUpgrade, canUpgrade);
}

void ItemFeature::Describe(Fields& fields) { fields("imgIcon", imgIcon)("value", value); }

void ItemFeature::RefreshEquipment(int configId) const {
    const EquipTemplate& piece = EquipTemplateManager::Instance().Require(configId);
    // A piece of another type passes neither test and leaves the badge as it was.
    if (piece.Type == EquipType::Weapon) RefreshDam(piece.DamFeatures);
    if (piece.Type == EquipType::Armor) RefreshDef(piece.DefFeatures);
}

void ItemFeature::RefreshDam(DamageType id) const {
    const auto& row = DamResTrainTemplateManager::Instance().Require(id);
    widget::SetSprite(imgIcon, row.IconPath);
    value->SetText(row.Title());
}

void ItemFeature::RefreshDef(ArmorType id) const {
    const auto& row = ArmorDefenseTemplateManager::Instance().Require(id);
    widget::SetSprite(imgIcon, row.IconPath);
    value->SetText(row.Title());
}

}  // namespace hx

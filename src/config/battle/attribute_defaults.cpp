/*
 * Builds attribute slots and whole attribute containers from the config tables, which must be
 * loaded before any of these functions is called. A unit's container starts from the table
 * defaults and then has three values replaced from its role and its group.
 */
#include "battle/base/attributes/battle_attribute.h"
#include "battle/base/attributes/battle_attribute_container.h"
#include "config/battle/battle_attribute_template.h"
#include "config/battle/role_template.h"
#include "config/collection/group_template.h"
#include "engine/core/math.h"

// The slots and containers that the attribute, role and group tables make. The battle's base declares them and
// compiles without the tables, which are built on it.

namespace hx {

BattleAttribute BattleAttribute::GetAttribute(AttributeType attributeType) {
    const auto& row = BattleAttributeTemplateManager::Instance().Require(static_cast<int>(attributeType));
    // Only the type and the overlay are taken from the row. Its default value is not copied into
    // the slot.
    return {.attributeType = attributeType, .overlayType = row.OverlayType};
}

BattleAttribute BattleAttribute::GetAttribute(std::string_view attributeString) {
    // A name that is not in the table throws in `GetAttributeType`.
    return GetAttribute(BattleAttributeTemplateManager::Instance().GetAttributeType(attributeString));
}

BattleAttributeContainer BattleAttributeContainer::DefaultValue() {
    return BattleAttributeTemplateManager::Instance().DefaultAttributeContainer();
}

BattleAttributeContainer BattleAttributeContainer::GetDefaultAttributeContainer(int templateId, int level) {
    const RoleTemplate& role = RoleTemplateManager::Instance().Require(templateId);
    const GroupTemplate& group = GroupTemplateManager::Instance().Require(role.GroupId);
    // Growth is counted from level 0, so level 1 already includes one upgrade. With a rate of 1.5,
    // a base of 100, an upgrade of 20 and level 3, the result is 1.5 * 160 = 240. The conversion
    // to int comes last, after the rate is applied.
    const int maxHp = ToInt(role.HpRate * (group.BaseHp + group.UpgradeMaxHP * level));
    const int attack = ToInt(role.ApRate * (group.BaseAp + group.UpgradeAP * level));

    BattleAttributeContainer container = DefaultValue();
    container.SetValue(AttributeType::MaxHP, static_cast<float>(maxHp));
    container.SetValue(AttributeType::AP, static_cast<float>(attack));
    container.SetValue(AttributeType::MS, static_cast<float>(group.BaseMove));
    return container;
}

}  // namespace hx

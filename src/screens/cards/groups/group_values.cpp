/*
 * Works out a partner group's health and attack by scaling the group's level values with the rates
 * of its role.
 */
#include "screens/cards/groups/group_values.h"

#include "config/battle/role_template.h"
#include "config/collection/group_template.h"
#include "player/records/group_info.h"

namespace hx {

GroupValues GroupValues::Of(const GroupInfo& group) {
    const GroupTemplateExt& row = GroupTemplateManager::Instance().Require(group.configId);
    const RoleTemplateExt& role = *RoleTemplateManager::Instance().GetTemplateByGroupId(group.configId);
    return {.hp = static_cast<float>(role.HpRate * row.GetHp(group.level)),
            .attack = static_cast<float>(role.ApRate * row.GetAp(group.level)),
            .hpGain = static_cast<float>(role.HpRate * row.UpgradeMaxHP),
            .attackGain = static_cast<float>(role.ApRate * row.UpgradeAP)};
}

}  // namespace hx

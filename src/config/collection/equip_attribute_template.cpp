/*
 * Pairs the columns of an equipment attribute row with its fields and keeps an index from group to
 * row ids, so that finding a group scans no rows.
 */
#include "config/collection/equip_attribute_template.h"

#include "engine/core/error.h"
#include "engine/core/fields.h"

namespace hx {

void EquipAttributeTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("GroupId", GroupId);
    fields("Probability", Probability);
    fields("Attribute", Attribute);
    fields("Nums", Nums);
}

void EquipAttributeTemplateManager::OnInitFinish() {
    // The first row of a group creates its list, so no indexed group is empty.
    for (const Row& row : Rows()) _dictGroupIdToId[row.GroupId].push_back(row.Id);
}

const std::vector<int>& EquipAttributeTemplateManager::GetIdByGroupId(int groupId) const {
    const auto group = _dictGroupIdToId.find(groupId);
    if (group == _dictGroupIdToId.end()) throw Error("{0} has no group {1}", NAME, groupId);
    return group->second;
}

}  // namespace hx

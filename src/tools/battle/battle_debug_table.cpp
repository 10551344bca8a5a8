/*
 * Lists the role templates in a reusable table and lets a developer pick one to add to the fight.
 * A filter click rebuilds the vector of templates and has the TableView redraw, which calls back
 * for the row count and for the content of each row. A click on a cell returns to OnSelect with
 * the cell's row index, and the add buttons pass the selected role to the BattleDebugView.
 */
#include "tools/battle/battle_debug_table.h"

#include <utility>

#include "app/base/logging/log_manager.h"
#include "config/battle/role_template.h"
#include "config/collection/group_template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tools/battle/battle_debug_view.h"
#include "ui/framework/table/table_view.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<BattleDebugTable>();

constexpr float ROW_ALPHA = 0.7f;
constexpr Color DEFAULT_ROW_COLOR{0.5f, 0.5f, 0.5f, ROW_ALPHA};

}  // namespace

REGISTER_COMPONENT(BattleDebugTable);
REGISTER_COMPONENT(BattleDebugTableCell);

void BattleDebugTable::Describe(Fields& fields) {
    fields("debugView", debugView)("tableView", tableView)("roleTypeFilter", roleTypeFilter);
    fields.Action("OnClickFilter", this, &BattleDebugTable::OnClickFilter);
    fields.Action("OnClickAddMonster", this, &BattleDebugTable::OnClickAddMonster);
    fields.Action("OnClickAddFriend", this, &BattleDebugTable::OnClickAddFriend);
    fields.Action("OnClickClose", this, &BattleDebugTable::OnClickClose);
}

void BattleDebugTable::Awake() {
    // Both callbacks are in place before OnClickFilter makes the first UpdateData call, which also
    // applies the filter value set on the component.
    tableView->SetUpdateFunc(std::bind_front(&BattleDebugTable::OnStageUpdate, this));
    tableView->SetItemCountFunc([this] { return OnStageItemCount(); });
    OnClickFilter(roleTypeFilter);
}

// Drops the selection along with the old rows, because selectedIndex counts within the filtered
// list and would point at another role after a rebuild.
void BattleDebugTable::OnClickFilter(int roleType) {
    roleTypeFilter = roleType;
    roleTemplateExts.clear();
    selectedExt = nullptr;
    selectedIndex = -1;
    for (const RoleTemplateExt* role : RoleTemplateManager::Instance().GetTemplates()) {
        if (roleType == 0 || static_cast<int>(role->Type) == roleType) roleTemplateExts.push_back(role);
    }
    tableView->UpdateData();
}

void BattleDebugTable::OnStageUpdate(int index, const Ref<RectTransform>& item) {
    if (!item) return;
    const RoleTemplateExt* role = At(roleTemplateExts, index);
    const auto cell = item->GetObject().GetComponent<BattleDebugTableCell>();
    // The highlight follows from the template pointer rather than from the cell, so a cell that is
    // reused for another row shows the right state.
    cell->SetData(index, *role, role == selectedExt);
    // The cell's click handler calls back through this reference, so it has to be set before the
    // cell can be clicked.
    cell->debugTable = this;
}

void BattleDebugTable::OnSelect(int index) {
    LOG.InfoFormat("OnClick:{0}", index);
    // The new selection must be stored before the redraws below, since OnStageUpdate compares each
    // row with it. Going from row 2 to row 5 redraws row 5 as selected and then row 2 as plain;
    // with no earlier selection, previous is -1 and only one row is redrawn.
    selectedExt = At(roleTemplateExts, index);
    const int previous = std::exchange(selectedIndex, index);
    tableView->UpdateDataAtIndex(index);
    if (previous >= 0) tableView->UpdateDataAtIndex(previous);
}

void BattleDebugTable::AddSelected(bool isEnemy) const {
    if (selectedExt) debugView->AddCharacter(selectedExt->RoleId, isEnemy, false, 1);
}

void BattleDebugTableCell::Describe(Fields& fields) {
    fields("image", image)("imageSelected", imageSelected)("textName", textName);
    fields.Action("OnClick", this, &BattleDebugTableCell::OnClick);
}

void BattleDebugTableCell::SetData(int rowIndex, const RoleTemplateExt& roleTemplateExt, bool isSelected) {
    index = rowIndex;
    textName->SetText(roleTemplateExt.FullNameFormmated());
    image->SetColor(ColorOfGroup(roleTemplateExt.GroupId));
    imageSelected->SetActive(isSelected);
}

// Colours are cached by group for all cells, but only once parsed. Group 0, an unknown group and a
// colour that does not parse get the grey default and are looked up again next time.
Color BattleDebugTableCell::ColorOfGroup(int groupId) {
    if (colors.contains(groupId)) return colors.at(groupId);
    const auto* group = groupId == 0 ? nullptr : GroupTemplateManager::Instance().GetItemTemplate(groupId);
    if (!group) return DEFAULT_ROW_COLOR;

    // The table's value has neither the leading # nor an alpha, so both are added for the parser:
    // 3366CC becomes #3366CCFF. The opaque alpha is then replaced by ROW_ALPHA.
    const std::string text = Format("#{0}FF", group->GroupDebugColor);
    const std::optional<Color> color = Color::Parse(text);
    if (!color) {
        LOG.ErrorFormat("无法转换颜色:{0}", text);
        return DEFAULT_ROW_COLOR;
    }
    return colors[groupId] = color->WithAlpha(ROW_ALPHA);
}

}  // namespace hx

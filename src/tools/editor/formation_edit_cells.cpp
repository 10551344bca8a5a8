/*
 * Draws a row of either list and sends a click on it to FormationEditMain: the base class stores
 * the index and fills the widgets, and each subclass's Choose picks the controller's handler.
 */
#include "tools/editor/formation_edit_cells.h"

#include "app/base/logging/log_manager.h"
#include "engine/ui/text.h"
#include "tools/editor/formation_edit_main.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<FormationEditCell>();

}  // namespace

REGISTER_COMPONENT(StageCell);
REGISTER_COMPONENT(StageItemInfoCell);

void FormationEditCell::Describe(Fields& fields) {
    fields("itemName", itemName)("selectedBar", selectedBar);
    fields.Action("OnClick", this, &FormationEditCell::OnClick);
}

void FormationEditCell::Show(int rowIndex, std::string name, bool isSelected) {
    // A click reports this index, so a row whose place changes must be shown again.
    index = rowIndex;
    itemName->SetText(std::move(name));
    selectedBar->SetActive(isSelected);
}

void FormationEditCell::OnClick() {
    LOG.Info("OnClick");
    Choose(index);
}

void StageCell::Choose(int rowIndex) const { FormationEditMain::Instance().OnStageCellClick(rowIndex); }

void StageItemInfoCell::Choose(int rowIndex) const { FormationEditMain::Instance().OnItemInfoCellClick(rowIndex); }

}  // namespace hx

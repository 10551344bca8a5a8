#include "tools/editor/formation_edit_cells.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "tools/editor/formation_edit_main.h"

namespace hx {

REGISTER_COMPONENT(StageCell);
REGISTER_COMPONENT(StageItemInfoCell);

void FormationEditCell::Describe(Fields& fields) {
    fields("itemName", itemName)("selectedBar", selectedBar);
    fields.Action("OnClick", this, &FormationEditCell::OnClick);
}

void FormationEditCell::Show(int rowIndex, std::string name, bool isSelected) {
    index = rowIndex;
    itemName->SetText(std::move(name));
    selectedBar->SetActive(isSelected);
}

void FormationEditCell::OnClick() {
    Log::Info("OnClick");
    Choose(index);
}

void StageCell::Choose(int rowIndex) const { FormationEditMain::Instance().OnStageCellClick(rowIndex); }

void StageItemInfoCell::Choose(int rowIndex) const { FormationEditMain::Instance().OnItemInfoCellClick(rowIndex); }

}  // namespace hx

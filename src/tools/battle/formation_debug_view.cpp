/*
 * Loads a monster layout picked through two linked dropdowns. A choice in the first refills the
 * second with the layouts of that StageData, and a choice in the second loads the layout into the
 * DeveloperStage.
 */
#include "tools/battle/formation_debug_view.h"

#include "battle/scene/developer_stage.h"
#include "engine/ui/controls/dropdown.h"

namespace hx {

REGISTER_COMPONENT(FormationDebugView);

void FormationDebugView::Describe(Fields& fields) {
    fields("dropdownData", dropdownData)("dropdownFormation", dropdownFormation)("stageDatas", stageDatas);
}

void FormationDebugView::Awake() {
    dropdownData->onValueChanged.Connect(*this, &FormationDebugView::OnSelectData);
    dropdownFormation->onValueChanged.Connect(*this, &FormationDebugView::OnSelectFormation);
}

void FormationDebugView::RefreshFormation(const StageData& stageData) const {
    // Read before the options are cleared, so that the same position can be selected again in the
    // new list.
    const int selected = dropdownFormation->Value();
    dropdownFormation->ClearOptions();
    for (const auto& layout : stageData.itemInfos) dropdownFormation->AddOption(layout->itemInfoName);
    // Set silently: changing the formation only refreshes the names, and nothing is loaded until a
    // layout is picked.
    dropdownFormation->SetValueWithoutNotify(selected);
}

void FormationDebugView::OnSelectFormation(int index) {
    // The index counts only within one StageData, so the first dropdown is read again to find
    // which. The options were added in the order of itemInfos, hence the index fits that list.
    const StageData& formation = *At(stageDatas, dropdownData->Value());
    DeveloperStage::Current()->LoadStageData(*At(formation.itemInfos, index));
}

}  // namespace hx

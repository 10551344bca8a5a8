/*
 * Asks for a name and hands it to the editor, for new sets, new layouts and renames. OK passes the
 * input's text to the subclass's Accept: true closes the panel, false leaves it open with the
 * error object shown. Where a panel has a Show, it stores what the later Accept depends on, so the
 * panel has to be opened through it.
 */
#include "tools/editor/formation_edit_panels.h"

#include "app/base/logging/log_manager.h"
#include "engine/ui/controls/input_field.h"
#include "tools/editor/formation_edit_main.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<FormationEditNamePanel>();

}  // namespace

REGISTER_COMPONENT(FormationEditCreateDataPanel);
REGISTER_COMPONENT(FormationEditCreateItemInfoPanel);
REGISTER_COMPONENT(FormationEditRenameDataPanel);

void FormationEditNamePanel::Describe(Fields& fields) {
    fields("inputField", inputField)("errorAlreadyExist", errorAlreadyExist);
    fields.Action("OnClickOK", this, &FormationEditNamePanel::OnClickOK);
    fields.Action("OnClickCancel", this, &FormationEditNamePanel::OnClickCancel);
}

void FormationEditNamePanel::OnClickOK() {
    LOG.Info("OnClickOK");
    if (Accept(inputField->GetText())) {
        Hide();
    } else {
        errorAlreadyExist->SetActive(true);
    }
}

void FormationEditNamePanel::OnClickCancel() {
    inputField->SetText("");
    Hide();
}

// Takes the error down with the panel, so that an earlier refusal doesn't show when the panel
// opens again.
void FormationEditNamePanel::Hide() const {
    errorAlreadyExist->SetActive(false);
    GetObject().SetActive(false);
}

bool FormationEditCreateDataPanel::Accept(const std::string& name) {
    return FormationEditMain::Instance().AddData(name);
}

void FormationEditCreateItemInfoPanel::Show(bool isCopy) {
    // Kept until OK is pressed, because Accept is given only the name.
    isCopyMode = isCopy;
    GetObject().SetActive(true);
}

bool FormationEditCreateItemInfoPanel::Accept(const std::string& name) {
    FormationEditMain& editor = FormationEditMain::Instance();
    isCopyMode ? editor.AddNewItemCopy(name) : editor.AddNewItemInfo(name);
    return true;
}

void FormationEditRenameDataPanel::Show(std::shared_ptr<StageData> set, std::shared_ptr<FormationItemInfo> layout) {
    stageData = std::move(set);
    itemInfo = std::move(layout);
    // Starts from the current name: the layout's if there is one, else the set's.
    inputField->SetText(itemInfo ? itemInfo->itemInfoName : stageData->stageName);
    GetObject().SetActive(true);
}

bool FormationEditRenameDataPanel::Accept(const std::string& name) {
    FormationEditMain& editor = FormationEditMain::Instance();
    // Without a layout the set itself is renamed, and the editor's answer decides whether the
    // panel closes.
    if (!itemInfo) return editor.RenameData(*stageData, name);

    itemInfo->itemInfoName = name;
    editor.RefreshItemTableView();
    editor.Save();
    return true;
}

}  // namespace hx

/*
 * Holds the formation data in memory and carries changes between the sources, the two lists, the
 * map and the panels. Awake loads the sets and Start connects the lists to them; after that, a
 * click or a panel changes the data, redraws what shows it, and either saves or raises the save
 * flag. The chosen set and layout are shared pointers to the same objects that stageDatas holds,
 * so an edit through them is part of the next save. A chosen layout implies a chosen set, and
 * several methods rely on that.
 */
#include "tools/editor/formation_edit_main.h"

#include <algorithm>

#include "app/base/logging/log_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "tools/editor/formation_edit_cells.h"
#include "tools/editor/formation_edit_map.h"
#include "tools/editor/formation_edit_panels.h"
#include "ui/framework/table/table_view.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<FormationEditMain>();

}  // namespace

REGISTER_COMPONENT(FormationEditMain);

void FormationEditMain::Describe(Fields& fields) {
    fields("saveWarning", saveWarning)("map", map);
    fields("stageTableView", stageTableView)("stageItemTableView", stageItemTableView);
    fields("createDataPanel", createDataPanel)("createItemInfoPanel", createItemInfoPanel);
    fields("renameDataPanel", renameDataPanel);
    fields.Action("Save", this, &FormationEditMain::Save);
    fields.Action("OnClickAddData", this, &FormationEditMain::OnClickAddData);
    fields.Action("OnClickAddItemInfo", this, &FormationEditMain::OnClickAddItemInfo);
    fields.Action("OnClickAddItemInfoCopy", this, &FormationEditMain::OnClickAddItemInfoCopy);
    fields.Action("OnClickRenameData", this, &FormationEditMain::OnClickRenameData);
    fields.Action("OnClickRenameItem", this, &FormationEditMain::OnClickRenameItem);
    fields.Action("OnClickDeleteData", this, &FormationEditMain::OnClickDeleteData);
    fields.Action("OnClickDeleteItem", this, &FormationEditMain::OnClickDeleteItem);
}

void FormationEditMain::Awake() {
    // Instance() dereferences this, so it must not be called before Awake has run.
    _instance = this;
    stageDatas = sources.Load();
}

void FormationEditMain::Start() {
    // The callbacks come before UpdateData, which draws the rows through them. The second list
    // gets no UpdateData here because no set is chosen yet; ShowFirstLayout redraws it later.
    stageTableView->SetUpdateFunc(std::bind_front(&FormationEditMain::OnStageUpdate, this));
    stageTableView->SetItemCountFunc([this] { return OnStageItemCount(); });
    stageTableView->UpdateData();
    stageItemTableView->SetUpdateFunc(std::bind_front(&FormationEditMain::OnItemInfoCellUpdate, this));
    stageItemTableView->SetItemCountFunc([this] { return OnStageInfoItemCount(); });
    RefreshMap();
}

void FormationEditMain::Update() {
    // Without the typing check, an F in a name would save in mid-word.
    if (Input::GetKeyDown(Key::F) && !IsTyping()) Save();
    saveWarning->SetActive(isSaveRequire);
}

bool FormationEditMain::IsTyping() const {
    // Searches this object's children, so an input field has to sit below it in the scene to hold
    // back the shortcuts.
    return std::ranges::any_of(GetComponentsInChildren<InputField>(),
                               [](const Ref<InputField>& field) { return field->IsFocused(); });
}

int FormationEditMain::OnStageItemCount() const {
    LOG.InfoFormat("ItemCountFunc:{0}", stageDatas.size());
    return static_cast<int>(stageDatas.size());
}

void FormationEditMain::OnStageUpdate(int index, const Ref<RectTransform>& cell) const {
    const auto& set = At(stageDatas, index);
    // Compares pointers, not names; with no set chosen, null matches no row.
    cell->GetObject().GetComponent<StageCell>()->SetData(index, *set, set == selectedStageData);
    LOG.InfoFormat("OnUpdateFunc index:{0}", index);
}

int FormationEditMain::OnStageInfoItemCount() const {
    // Zero rows without a set also keeps OnItemInfoCellUpdate from dereferencing a null one.
    const size_t count = selectedStageData ? selectedStageData->itemInfos.size() : 0;
    LOG.InfoFormat("OnStageInfoItemCount:{0}", count);
    return static_cast<int>(count);
}

void FormationEditMain::OnItemInfoCellUpdate(int index, const Ref<RectTransform>& cell) const {
    const auto& layout = At(selectedStageData->itemInfos, index);
    cell->GetObject().GetComponent<StageItemInfoCell>()->SetData(index, *layout, layout == selectedItemInfo);
    LOG.InfoFormat("OnStageCellClick index:{0}", index);
    RefreshMap();
}

void FormationEditMain::OnStageCellClick(int index) {
    selectedStageData = At(stageDatas, index);
    stageTableView->UpdateData();
    // The layout chosen until now belongs to the previous set, so it has to be replaced along with
    // the set.
    ShowFirstLayout();
    LOG.InfoFormat("OnStageCellClick index:{0}", index);
}

void FormationEditMain::OnItemInfoCellClick(int index) {
    Save();
    selectedItemInfo = At(selectedStageData->itemInfos, index);
    RefreshItemTableView();
    RefreshMap();
}

void FormationEditMain::ShowFirstLayout() {
    // A missing or empty set gives a null layout, which makes RefreshMap hide the map.
    const bool hasLayout = selectedStageData && !selectedStageData->itemInfos.empty();
    selectedItemInfo = hasLayout ? selectedStageData->itemInfos.front() : nullptr;
    RefreshItemTableView();
    RefreshMap();
}

void FormationEditMain::RefreshMap() const { map->Refresh(selectedItemInfo.get()); }

void FormationEditMain::RefreshItemTableView() const { stageItemTableView->UpdateData(); }

void FormationEditMain::Save() {
    LOG.Info("Save");
    // Raised before the attempt and lowered by the last line of the guarded block, which an
    // exception from sources.Save skips.
    isSaveRequire = true;
    Guarded("saving the formations", [this] {
        sources.Save(stageDatas);
        isSaveRequire = false;
    });
}

bool FormationEditMain::IsFreeName(const std::string& name) const {
    // The count includes the set being renamed, so renaming a set to its present name is refused.
    return FormationSources::IsValidName(name) && std::ranges::count(stageDatas, name, &StageData::stageName) == 0;
}

bool FormationEditMain::AddData(const std::string& name) {
    if (!IsFreeName(name)) return false;
    // The name is set before OnDataChangeSucc, which redraws and saves at once.
    stageDatas.emplace_back(std::make_shared<StageData>())->stageName = name;
    OnDataChangeSucc();
    return true;
}

bool FormationEditMain::RenameData(StageData& set, const std::string& name) {
    if (!IsFreeName(name)) return false;
    set.stageName = name;
    OnDataChangeSucc();
    return true;
}

void FormationEditMain::OnDataChangeSucc() {
    stageTableView->UpdateData();
    Save();
}

void FormationEditMain::AddNewItemInfo(std::string name) {
    FormationItemInfo layout;
    layout.itemInfoName = std::move(name);
    if (selectedStageData) AddLayout(std::move(layout));
}

void FormationEditMain::AddNewItemCopy(std::string name) {
    // Checking the layout is enough for AddLayout, which needs a set: a layout is chosen only
    // within one.
    if (selectedItemInfo) AddLayout(FormationItemInfo::CopyFrom(std::move(name), *selectedItemInfo));
}

void FormationEditMain::AddLayout(FormationItemInfo layout) {
    // The selection and the set share one object, so later edits to the selection land in the set.
    selectedItemInfo = std::make_shared<FormationItemInfo>(std::move(layout));
    selectedStageData->itemInfos.push_back(selectedItemInfo);
    RefreshItemTableView();
    Save();
}

std::shared_ptr<MonsterPos> FormationEditMain::GetNewMonsPos() const {
    // Appends a blank entry for the caller to fill in place. A layout must be chosen.
    return selectedItemInfo->monsterPoses.emplace_back(std::make_shared<MonsterPos>());
}

void FormationEditMain::OnClickDeleteMonster(const std::shared_ptr<MonsterPos>& monsterPos) {
    // Matches by pointer, so two monsters of the same role on the same spot stay distinct.
    if (std::erase(selectedItemInfo->monsterPoses, monsterPos) > 0) RequireSave();
}

void FormationEditMain::OnEditMyZone(float x, float y, float w, float h) {
    if (!selectedItemInfo) return;
    selectedItemInfo->myZones = {x, y, w, h};
    // Only raises the flag; the change is written by the next Save, such as the F key or a click
    // on a layout.
    RequireSave();
}

void FormationEditMain::OnEditCameraInGame(float x, float y) {
    if (!selectedItemInfo) return;
    selectedItemInfo->initCameraPos = {x, y};
    RequireSave();
}

void FormationEditMain::OnClickAddData() { createDataPanel->GetObject().SetActive(true); }

void FormationEditMain::OnClickAddItemInfo() { createItemInfoPanel->Show(false); }

void FormationEditMain::OnClickAddItemInfoCopy() { createItemInfoPanel->Show(true); }

void FormationEditMain::OnClickRenameData() {
    if (selectedStageData) renameDataPanel->Show(selectedStageData);
}

void FormationEditMain::OnClickRenameItem() {
    if (selectedItemInfo) renameDataPanel->Show(selectedStageData, selectedItemInfo);
}

void FormationEditMain::OnClickDeleteData() {
    // Runs before the selection is cleared, since the pointer is the key. With no set chosen it is
    // null and erases nothing.
    std::erase(stageDatas, selectedStageData);
    selectedStageData = nullptr;
    ShowFirstLayout();
    OnDataChangeSucc();
}

void FormationEditMain::OnClickDeleteItem() {
    // Removed first, so that ShowFirstLayout picks from the layouts that remain.
    if (selectedItemInfo) selectedStageData->Remove(selectedItemInfo);
    ShowFirstLayout();
    Save();
}

}  // namespace hx

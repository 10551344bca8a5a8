#pragma once

#include "engine/scene/behaviour.h"
#include "tools/editor/formation_sources.h"

namespace hx {

class FormationEditCreateDataPanel;
class FormationEditCreateItemInfoPanel;
class FormationEditMap;
class FormationEditRenameDataPanel;
class RectTransform;
class TableView;

/// The formation editor's controller: the sets of monster formations, the layouts of the chosen set, and saving.
class FormationEditMain final : public Behaviour {
public:
    static FormationEditMain& Instance() { return *_instance; }

    void Describe(Fields& fields) override;

    /// While a text is being typed, keys are not commands.
    bool IsTyping() const;

    void OnStageCellClick(int index);
    /// Saves first.
    void OnItemInfoCellClick(int index);
    void RefreshMap() const;
    void RefreshItemTableView() const;

    /// Writes the sources. A failure is logged, and leaves the warning up.
    void Save();
    void RequireSave() { isSaveRequire = true; }

    /// These two are false, and change nothing, for a name that is taken or no file's name.
    bool AddData(const std::string& name);
    bool RenameData(StageData& set, const std::string& name);
    void OnDataChangeSucc();
    void AddNewItemInfo(std::string name);
    /// Copies the chosen layout.
    void AddNewItemCopy(std::string name);

    /// These change the chosen layout.
    std::shared_ptr<MonsterPos> GetNewMonsPos() const;
    void OnClickDeleteMonster(const std::shared_ptr<MonsterPos>& monsterPos);
    void OnEditMyZone(float x, float y, float w, float h);
    void OnEditCameraInGame(float x, float y);

    FormationSources sources;
    FormationSources::Sets stageDatas;
    std::shared_ptr<StageData> selectedStageData;
    std::shared_ptr<FormationItemInfo> selectedItemInfo;
    bool isSaveRequire = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    int OnStageItemCount() const;
    void OnStageUpdate(int index, const Ref<RectTransform>& cell) const;
    int OnStageInfoItemCount() const;
    void OnItemInfoCellUpdate(int index, const Ref<RectTransform>& cell) const;

    void OnClickAddData();
    void OnClickAddItemInfo();
    void OnClickAddItemInfoCopy();
    void OnClickRenameData();
    void OnClickRenameItem();
    void OnClickDeleteData();
    void OnClickDeleteItem();

    bool IsFreeName(const std::string& name) const;
    void AddLayout(FormationItemInfo layout);
    void ShowFirstLayout();

    static inline Ref<FormationEditMain> _instance;
    Ref<GameObject> saveWarning;
    Ref<FormationEditMap> map;
    Ref<TableView> stageTableView;
    Ref<TableView> stageItemTableView;
    Ref<FormationEditCreateDataPanel> createDataPanel;
    Ref<FormationEditCreateItemInfoPanel> createItemInfoPanel;
    Ref<FormationEditRenameDataPanel> renameDataPanel;
};

}  // namespace hx

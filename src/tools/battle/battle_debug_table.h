#pragma once

#include <map>
#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class BattleDebugView;
class Image;
class RectTransform;
class RoleTemplateExt;
class TableView;
class Text;

/// A table of all roles, from which the developer adds the selected one to the fight.
class BattleDebugTable final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void OnSelect(int index);

private:
    void Awake() override;
    /// 0 lists every type.
    void OnClickFilter(int roleType);
    void OnClickAddMonster() { AddSelected(true); }
    void OnClickAddFriend() { AddSelected(false); }
    void OnClickClose() { GetObject().SetActive(false); }
    void OnStageUpdate(int index, const Ref<RectTransform>& item);
    int OnStageItemCount() const { return static_cast<int>(roleTemplateExts.size()); }
    void AddSelected(bool isEnemy) const;

    Ref<BattleDebugView> debugView;
    Ref<TableView> tableView;
    int roleTypeFilter = 0;
    std::vector<const RoleTemplateExt*> roleTemplateExts;
    const RoleTemplateExt* selectedExt = nullptr;
    int selectedIndex = -1;
};

/// One role in that table, in the colour of its group.
class BattleDebugTableCell final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetData(int rowIndex, const RoleTemplateExt& roleTemplateExt, bool isSelected);

    Ref<BattleDebugTable> debugTable;

private:
    static Color ColorOfGroup(int groupId);
    void OnClick() { debugTable->OnSelect(index); }

    static inline std::map<int, Color> colors;
    Ref<Image> image;
    Ref<GameObject> imageSelected;
    Ref<Text> textName;
    int index = 0;
};

}  // namespace hx

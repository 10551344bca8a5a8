#pragma once

#include <vector>

#include "player/records/record_fwd.h"
#include "ui/framework/ui_element.h"

namespace hx {

class Button;
class Dropdown;
class ItemEquipView;

/// The pieces that the player owns and does not wear.
class EquipmentPackView final : public UIElement {
public:
    void Describe(Fields& fields) override;

    /// Sorts the saved pack, and shows it.
    void Refresh();
    /// Both ignore null, and a stock piece never enters the pack. Neither redraws it.
    static void AddItem(const EquipmentPtr& info);
    static void RemoveItem(const EquipmentPtr& info);

private:
    void Awake() override;
    void InitDebugTool();
    void AddPieces(const std::vector<int>& itemIds);

    Ref<Transform> itemRoot;
    Ref<GameObject> itemEquipViewTemp;
    std::vector<Ref<ItemEquipView>> _itemViews;

    Ref<GameObject> objDebugTool;
    Ref<Dropdown> dropDown;
    Ref<Button> btnAddOne;
    Ref<Button> btnAddAll;
    std::vector<int> _itemIdList;
};

}  // namespace hx

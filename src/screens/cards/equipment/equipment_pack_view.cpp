/*
 * Shows the player's unworn equipment in reused cells, working directly on the list in the
 * player's record. Adding and removing touch only that list, so the caller has to refresh the view
 * afterwards. The debug tool, set up only when GM mode is on, adds pieces by config id and then
 * refreshes in the same way.
 */
#include "screens/cards/equipment/equipment_pack_view.h"

#include "app/gm_manager.h"
#include "app/util/extension_collections.h"
#include "config/collection/item_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "player/me.h"
#include "screens/cards/equipment/item_equip_view.h"

namespace hx {
namespace {

ObservableList<EquipmentPtr>& Pack() { return *Me::Instance().Player->backpackWeapons->items; }

}  // namespace

REGISTER_COMPONENT(EquipmentPackView);

void EquipmentPackView::Describe(Fields& fields) {
    fields("itemRoot", itemRoot)("itemEquipViewTemp", itemEquipViewTemp);
    fields("objDebugTool", objDebugTool)("dropDown", dropDown)("btnAddOne", btnAddOne)("btnAddAll", btnAddAll);
}

void EquipmentPackView::Awake() {
    objDebugTool->SetActive(GMManager::Instance().IsEnable());
    if (GMManager::Instance().IsEnable()) InitDebugTool();
}

void EquipmentPackView::Refresh() {
    Extension::Sort(Pack(), [](const EquipmentPtr& a, const EquipmentPtr& b) { return a->order <=> b->order; });
    // Cells are added but not destroyed here. With five cells and three pieces, the first three
    // are drawn and the last two are hidden until the pack grows again.
    while (_itemViews.size() < Pack().size()) {
        _itemViews.push_back(itemEquipViewTemp->Clone(itemRoot)->GetComponent<ItemEquipView>());
    }
    for (int index = 0; const Ref<ItemEquipView>& cell : _itemViews) {
        // The bound is tested before indexing because there can be more cells than pieces.
        if (index < Pack().Count()) cell->Refresh(Pack()[index], false);
        cell->SetVisibility(index++ < Pack().Count());
    }
}

void EquipmentPackView::AddItem(const EquipmentPtr& info) {
    if (!info || !info->interactable) return;
    // A piece that comes out of a slot still carries the worn mark, and the detail popup chooses
    // its buttons by that mark.
    info->isEquiped = false;
    Pack().Add(info);
}

void EquipmentPackView::RemoveItem(const EquipmentPtr& info) { Pack().Remove(info); }

void EquipmentPackView::InitDebugTool() {
    // Options left from before would shift the indices away from those of _itemIdList.
    dropDown->ClearOptions();
    for (const ItemTemplateExt* item : ItemTemplateManager::Instance().GetTemplates()) {
        if (item->Type != ItemType::Equip) continue;
        dropDown->AddOption(item->Name());
        // Grows in step with the options, so an option's index is also its id's index. If ids 4, 7
        // and 9 exist and 4 is no equipment, option 1 is id 9.
        _itemIdList.push_back(item->Id);
    }
    btnAddOne->onClick.Connect(*this, [this] { AddPieces({At(_itemIdList, dropDown->Value())}); });
    btnAddAll->onClick.Connect(*this, [this] { AddPieces(_itemIdList); });
}

void EquipmentPackView::AddPieces(const std::vector<int>& itemIds) {
    for (const int id : itemIds) Me::Instance().AddEquip(id);
    Refresh();
}

}  // namespace hx

/*
 * Clones a template cell under a parent and fills it with an item built from drop data, either
 * visible at once or at zero scale until its clip is played.
 */
#include "screens/home/popups/gift_cells.h"

#include "battle/scene/views/list_item_view.h"
#include "config/journey/drop_item_data.h"
#include "engine/animation/clip_player.h"
#include "player/records/item_info.h"

namespace hx {

Ref<ListItemView> AddGiftCell(const ListItemView& cellTemplate, Transform& parent, const DropItemData& gift) {
    const auto item = std::make_shared<ItemInfo>();
    item->Update(gift);
    const Ref<ListItemView> cell = cellTemplate.GetObject().Clone(parent)->GetComponent<ListItemView>();
    // Switches the clone on explicitly, so the template itself can be kept inactive.
    cell->GetObject().SetActive(true);
    cell->SetData(std::make_shared<ListItemView::ViewModel>(nullptr, item));
    return cell;
}

void AddHiddenGiftCell(const ListItemView& cellTemplate, Transform& parent, const DropItemData& gift) {
    AddGiftCell(cellTemplate, parent, gift)->GetTransform().SetLocalScale(VEC_ZERO);
}

void PopInGiftCell(const Transform& cell) { cell.GetObject().GetComponent<ClipPlayer>()->Play(); }

}  // namespace hx

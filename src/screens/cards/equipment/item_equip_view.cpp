/*
 * Draws one equipment cell and reports taps on it as a message with the piece. A refresh stores
 * the piece and picks one of two looks, an empty slot for a stock piece or the full icon with
 * quality and type. Data set through the framework goes to the same refresh in show mode.
 */
#include "screens/cards/equipment/item_equip_view.h"

#include "app/events/message_manager.h"
#include "config/collection/item_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "player/records/equipment_info.h"
#include "screens/cards/equipment/equipment_topics.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {

REGISTER_COMPONENT(ItemEquipView);

void ItemEquipView::Describe(Fields& fields) {
    fields("btn", btn)("canvasGroup", canvasGroup)("imgBg", imgBg)("imgTag", imgTag)("imgType", imgType);
    fields("imgEmpty", imgEmpty)("imgIcon", imgIcon)("isNew", isNew);
}

void ItemEquipView::Awake() { btn->onClick.Connect(*this, &ItemEquipView::OnClick); }

void ItemEquipView::OnSetData() {
    // Data that is missing or of another type is skipped here, whereas a direct Refresh with null
    // throws.
    if (const EquipmentPtr info = Data().As<EquipmentInfo>()) Refresh(info, true);
}

void ItemEquipView::Refresh(const EquipmentPtr& info, bool isShowMode) {
    if (!info) throw Error("[EquipmentSystem] 装备格子刷新错误！装备信息为空");
    _info = info;
    // Two separate switches: the group follows the piece and the button follows the mode, so a tap
    // needs a real piece outside show mode.
    canvasGroup->SetInteractable(info->interactable);
    btn->SetInteractable(!isShowMode);
    isNew->SetActive(!isShowMode && info->isNew);
    // Tag and empty picture are set both ways, since a slot's cell can change between stock and
    // owned pieces.
    widget::SetShown(imgTag, info->interactable);
    widget::SetShown(imgEmpty, !info->interactable);
    if (!info->interactable) {
        widget::SetShown(imgIcon, false);
        imgBg->SetSpriteIndex(0);
        imgEmpty->SetSpriteIndex(info->filed);
        // Stops before the template lookup, as an empty slot needs only the slot's own picture.
        return;
    }
    const ItemTemplateExt& item = ItemTemplateManager::Instance().Require(info->configId);
    imgBg->SetSpriteIndex(item.Quality);
    imgTag->SetSpriteIndex(item.Quality);
    imgType->SetSpriteIndex(info->filed);
    widget::SetShown(imgIcon, !item.IconPath.empty());
    widget::SetSprite(imgIcon, item.IconPath);
}

void ItemEquipView::OnClick() {
    if (!_info) return;
    // The first tap clears the new mark on the shared record and redraws without it; later taps
    // skip the redraw. Passing false keeps the cell tappable.
    if (std::exchange(_info->isNew, false)) Refresh(_info, false);
    MessageManager::Instance().Trigger(equipment_topic::ITEM, _info);
}

}  // namespace hx

/*
 * Draws one item slot and answers its taps and equip requests. Binding a view model subscribes to
 * the model's item property, installs its equip command and then draws either the item or the
 * empty slot. Later changes of the property come back through the same drawing path, if they
 * concern this slot. Drawing looks up the item's config row, writes the item's identity into the
 * view model and the drag cell, and then sets the widgets. The equip rules touch no widget of the
 * cell; they go to the player's record or show a toast.
 */
#include "battle/scene/views/list_item_view.h"

#include "app/base/util/utils.h"
#include "app/language/language_tools.h"
#include "app/util/extension_text.h"
#include "battle/scene/views/item_cell.h"
#include "config/battle/role_template.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/equip_template.h"
#include "config/collection/item_template.h"
#include "config/journey/drop_detail_template.h"
#include "config/journey/drop_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

// `EquipRemains` puts a relic on the card with this id, and its caller cannot choose another.
constexpr int64_t FIRST_PARTNER_ID = 200001;
// The same holds for consumables, which `EquipConsumable` gives to this hero card.
constexpr int64_t FIRST_HERO_ID = 100001;
/// While a hero card has this id, relics cannot be moved from a cell.
constexpr int64_t RELIC_BARRING_HERO_ID = 2;

// Fills the quality into the sprite's name first: quality 3 turns
// `UI_beibao_kuang_{0}_chuandai_01` into `UI_beibao_kuang_3_chuandai_01`, which then becomes a png
// path under `Icon/Frame`.
std::string OwnerFrame(std::string_view name, int quality) {
    return Utils::ConcatBundlePath("Icon/Frame", Format(name, quality), "png");
}

}  // namespace

REGISTER_COMPONENT(ListItemView);
REGISTER_COMPONENT(ListItemListView);

void ListItemView::Describe(Fields& fields) {
    fields("isInBackpack", isInBackpack)("btnItem", btnItem)("itemCell", itemCell);
    fields("txtName", txtName)("txtCount", txtCount)("cgContent", cgContent)("imgIcon", imgIcon);
    fields("objNew", objNew)("objEquipped", objEquipped)("objEmptySlot", objEmptySlot);
    fields("cgBelong", cgBelong)("imgBelongAvatar", imgBelongAvatar);
    fields("imgBelongAvatarFront", imgBelongAvatarFront)("imgBelongAvatarBack", imgBelongAvatarBack);
    fields("cgEquipType", cgEquipType)("imgEquipQuality", imgEquipQuality)("imgEquipType", imgEquipType);
    fields("imgFrame", imgFrame);
}

void ListItemView::Awake() { btnItem->onClick.Connect(*this, &ListItemView::OnItemClick); }

void ListItemView::SetData(const std::shared_ptr<ViewModel>& data) {
    // Calling `OnSetData` directly renews the subscription and the equip command as well as the
    // picture.
    if (Data() == data) return OnSetData();
    UIElement::SetData(data);
}

void ListItemView::OnSetData() {
    // This comes before the null check, so that a cell whose model is taken away stops listening
    // to the old item, and binding the same model twice does not leave two handlers.
    _modelChanged.Disconnect();
    const auto model = Data().As<ViewModel>();
    // Without a model the content is only made transparent. The widgets and the drag cell keep
    // what they last held.
    if (!model) return widget::SetOpaque(cgContent, false);

    // The property belongs to the model, not to the cell, so a change may arrive when the cell is
    // already destroyed. The handler checks for that before it draws.
    _modelChanged = model->Model->ValueChanged.Connect([this] {
        if (!IsDestroyed()) OnModelInfoChanged();
    });
    // The command captures the property rather than the item, so it acts on whatever the slot
    // holds when it is called. Capturing the model instead would make the model own itself through
    // its own command.
    model->CmdEquip = [slot = model->Model](int op) {
        EquipRemains(slot->Value(), op);
        EquipConsumable(slot->Value(), op);
    };
    const ItemPtr item = model->Model->Value();
    if (!item) return DrawEmptySlot(*model);
    // Drawing can hide the count but never shows it, so it has to be switched on beforehand. A
    // count of 1 or less is hidden again by the draw.
    if (item->type == TYPE_COIN_TROPHY) widget::SetShown(txtCount, true);
    Draw(*item);
}

void ListItemView::OnModelInfoChanged() {
    const auto model = Data().As<ViewModel>();
    const ItemPtr item = model->Model->Value();
    // A slot drawn as empty takes any item that is not marked as a replacement, while a filled one
    // redraws only for the item it already shows. With id 7 on show, a value with id 9 is ignored.
    // A null value draws nothing.
    if (item && (model->IsEmptySlot ? item->code != CODE_REPLACED : model->Id == item->id)) Draw(*item);
}

void ListItemView::DrawEmptySlot(ViewModel& model) const {
    if (itemCell) {
        itemCell->Id = 0;
        itemCell->Type = 0;
    }
    widget::SetOpaque(cgContent, false);
    widget::SetShown(objEmptySlot, true);
    // Nothing else in the model is reset: `Id`, `Template` and `IsEquipped` keep the values of the
    // last item drawn, so test this flag before reading them.
    model.IsEmptySlot = true;
}

void ListItemView::Draw(const ItemInfo& item) {
    SetData(item.id, item.configId, item.isNew, item.count, item.belongTo);
}

// Works without a bound model too. Then only the widgets and the drag cell are set, and dragging
// is disabled.
void ListItemView::SetData(int64_t uid, int configId, bool isNew, int count, int64_t belongTo) {
    const ItemTemplateExt& row = ItemTemplateManager::Instance().Require(configId);
    // An item that stands for a battle item takes its kind from the battle item's row, so one
    // whose battle item is a relic gets a relic's owner badge. Without a battle item id the item's
    // own type is used.
    const bool isBattleItem = row.Type == ItemType::InBattleItem && row.BattleItemId > 0;
    const int kind = isBattleItem
                         ? static_cast<int>(BattleItemTemplateManager::Instance().Require(row.BattleItemId).Type)
                         : static_cast<int>(row.Type);
    const bool isEquipped = kind == ItemInfo::TYPE_CONSUMABLE && belongTo > 0;
    const auto model = Data().As<ViewModel>();
    if (model) {
        // The model only points to the row, which the item table owns.
        model->Template = &row;
        model->Id = uid;
        model->BattleItemId = isBattleItem ? row.BattleItemId : 0;
        model->IsEquipped = isEquipped;
        model->IsEmptySlot = false;
    }
    if (itemCell) {
        itemCell->Type = kind;
        itemCell->Id = uid;
        itemCell->SetEnabled(model && model->IsEnableDrag);
    }

    Extension::SetTextValue(txtName, NameOf(row));
    Extension::SetTextValue(txtCount, count);
    if (count <= 1) widget::SetShown(txtCount, false);
    widget::SetShown(objNew, isNew);
    widget::SetSprite(imgIcon, row.IconPath);
    DrawQuality(row);
    // Has to follow the two texts above, because it fills in a name only if there is none and may
    // hide the count.
    if (row.Type == ItemType::Partner) DrawPartnerName();
    widget::SetShown(objEquipped, isEquipped);
    // This and the next line undo `DrawEmptySlot`, since the same cell may have been empty before.
    widget::SetShown(objEmptySlot, false);
    widget::SetOpaque(cgContent, true);
    DrawOwner(belongTo, kind == ItemInfo::TYPE_RELIC);
}

// Outside the backpack, the frame of an item that is neither equipment nor a partner is left as it
// was.
void ListItemView::DrawQuality(const ItemTemplateExt& row) const {
    const bool isEquipment = row.Type == ItemType::Equip;
    if (isEquipment || row.Type == ItemType::Partner) {
        widget::SetSprite(imgFrame, row.Quality);
        widget::SetShown(imgFrame, true);
    } else if (isInBackpack) {
        widget::SetShown(imgFrame, false);
    }
    widget::SetShown(imgEquipQuality, isEquipment);
    widget::SetOpaque(cgEquipType, isEquipment);
    // Other items must stop here, because the equipment table is looked up by the item's own id
    // below.
    if (!isEquipment) return;
    widget::SetSprite(imgEquipQuality, row.Quality);
    widget::SetSprite(imgEquipType, static_cast<int>(EquipTemplateManager::Instance().Require(row.Id).Type));
}

/// A partner goes by its role's full name, as on its card and in the shop.
std::string ListItemView::NameOf(const ItemTemplateExt& row) {
    // If the role is not found, the name falls back to the item's own.
    const RoleTemplateExt* role =
        row.Type == ItemType::Partner ? RoleTemplateManager::Instance().Get(row.RoleId) : nullptr;
    return role ? role->FullName() : row.Name();
}

/// A partner is named even in a layout that hides names.
void ListItemView::DrawPartnerName() const {
    // Where the name is already switched on, nothing changes and the count stays too. Otherwise
    // the name is shown and the count is hidden.
    if (!txtName || txtName->GetObject().IsActiveSelf()) return;
    if (txtName->GetText().empty()) txtName->SetText(LanguageTools::GetText("ui_label_title_partner"));
    widget::SetShown(txtName, true);
    widget::SetShown(txtCount, false);
}

void ListItemView::DrawOwner(int64_t belongTo, bool isRelic) const {
    widget::SetOpaque(cgBelong, belongTo > 0 && isRelic);
    // Without an owner there is no card to look up. The old sprites stay in place under the group
    // that was just made transparent.
    if (belongTo <= 0) return;
    const CardPtr owner = Me::Instance().GetCard(belongTo, CardInfo::TYPE_PARTNER, true);
    widget::SetSprite(imgBelongAvatarBack, OwnerFrame("UI_beibao_kuang_{0}_chuandai_02", owner->quality));
    widget::SetSprite(imgBelongAvatarFront, OwnerFrame("UI_beibao_kuang_{0}_chuandai_01", owner->quality));
    widget::SetSprite(imgBelongAvatar, RoleTemplateManager::Instance().Require(owner->configId).AvatarPath());
}

void ListItemView::OnItemClick() const {
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    // Only the mark on screen goes away here; the item's `isNew` is not changed.
    if (!model->IsEmptySlot) widget::SetShown(objNew, false);
    if (model->CmdSelected) model->CmdSelected(model->IsEmptySlot ? nullptr : model);
}

void ListItemView::EquipRemains(const ItemPtr& item, int op) {
    if (op > PUT_RELIC_ON) return;
    Me& me = Me::Instance();
    // The bar covers both directions: with that card among the avatars, op 0 and op 1 both end in
    // the toast and the item stays where it is.
    if (FindById(*me.Player->avatars, RELIC_BARRING_HERO_ID)) {
        UIManager::Instance().ShowToastLocalize("ui_toast_backpack_player_cannot_wear_halidom");
    } else if (op == PUT_RELIC_ON) {
        me.AddItem2Card(CardInfo::TYPE_PARTNER, FIRST_PARTNER_ID, ItemInfo::TYPE_RELIC, item);
    } else {
        me.RemoveItem2Card(item);
    }
}

void ListItemView::EquipConsumable(const ItemPtr& item, int op) {
    if (op == PUT_CONSUMABLE_ON) {
        Me::Instance().AddItem2Card(CardInfo::TYPE_HERO, FIRST_HERO_ID, ItemInfo::TYPE_CONSUMABLE, item);
    } else if (op >= TAKE_CONSUMABLE_OFF) {
        Me::Instance().RemoveItem2Card(item);
    }
}

// Follows the drop to its pool and uses the front entry alone. The entry's item id also serves as
// the resource type: a drop of 50 whose first entry is item 3 draws item 3 and adds 50 to resource
// 3. An empty pool changes neither the cell nor the player.
void ListItemView::GetItemByDropTemplate(const DropItemData& itemData) {
    const int detailId = DropTemplateManager::Instance().Require(itemData.itemId).DetailId;
    const auto& details = DropDetailTemplateManager::Instance().GetDropDetail(detailId);
    if (details.empty()) return;
    const int itemId = details.front()->ItemId;
    SetData(0, itemId, true, itemData.count, 0);
    Me::Instance().AddResourceValue(static_cast<PropertyResourceType>(itemId), itemData.count);
}

}  // namespace hx

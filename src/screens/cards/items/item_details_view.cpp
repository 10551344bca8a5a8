/*
 * Fills a details panel from one of three sources: a bag slot, an item row of a shop, or a role.
 * `OnSetData` drops the old model's connections, lets `InitViewModel` draw the source, and then
 * binds the offer, the rescue health and the price. Drawing a battle item also sets
 * `_battleItemType`, which later decides the buttons and the command they send, so it must be
 * drawn before that type is read. The shared parts of an offer are left to `OfferView`, which
 * several methods here extend.
 */
#include "screens/cards/items/item_details_view.h"

#include "app/base/util/utils.h"
#include "app/language/language_tools.h"
#include "app/util/extension_text.h"
#include "config/battle/role_template.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/item_template.h"
#include "config/collection/relics_template.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"
#include "ui/framework/widgets/ui_skeleton_avatar.h"

namespace hx {
namespace {

constexpr float HEIGHT = 894;
constexpr float HEIGHT_WITH_BUTTON = 1006;

struct SubTypeName {
    int mainType;
    int subType;
    std::string_view key;
    std::string_view fallback;
};

// The main and sub type together are the key. The fallback is used when the language table has no
// text for `key`.
constexpr SubTypeName SUB_TYPE_NAMES[] = {
    {ItemInfo::TYPE_EQUIPMENT, 1, "ui_label_item_sub_type_weapon", "武器"},
    {ItemInfo::TYPE_EQUIPMENT, 2, "ui_label_item_sub_type_armor", "护甲"},
    {ItemInfo::TYPE_CONSUMABLE, 1, "ui_label_item_sub_type_medicament_single", "单体药剂"},
    {ItemInfo::TYPE_CONSUMABLE, 2, "ui_label_item_sub_type_medicament_group", "群体药剂"},
    {ItemInfo::TYPE_RELIC, 1, "ui_label_item_sub_type_halidom_common", "通用圣物"},
    {ItemInfo::TYPE_RELIC, 2, "ui_label_item_sub_type_halidom_far", "远程圣物"},
    {ItemInfo::TYPE_RELIC, 3, "ui_label_item_sub_type_halidom_near", "近战圣物"},
};

}  // namespace

REGISTER_COMPONENT(ItemDetailsView);

void ItemDetailsView::Describe(Fields& fields) {
    OfferView::Describe(fields);
    fields("txtNameOther", txtNameOther)("iconRelic", iconRelic)("cgRemains", cgRemains);
    fields("cgConsumables", cgConsumables)("txtEffect", txtEffect)("txtTitle", txtTitle);
    fields("btnTakeIt", btnTakeIt)("btnTakeOff", btnTakeOff)("txtPriceParent", txtPriceParent)("objFree", objFree);
    fields("isRescueMode", isRescueMode)("skeletonRescue", skeletonRescue)("sldHp", sldHp);
}

void ItemDetailsView::Awake() {
    OfferView::Awake();
    if (btnTakeIt) btnTakeIt->onClick.Connect(*this, &ItemDetailsView::OnTakeItClick);
    if (btnTakeOff) btnTakeOff->onClick.Connect(*this, &ItemDetailsView::OnTakeOffClick);
}

void ItemDetailsView::OnSetData() {
    // Disconnected before the data is looked at, so that a former model can't change the panel,
    // even when the new data is null.
    _composeChanged.Disconnect();
    _hpChanged.Disconnect();
    const auto model = Data().As<ViewModel>();
    if (!model) return BindOffer(nullptr);

    const bool isBattleItem = InitViewModel(*model);
    BindOffer(model);
    if (isRescueMode) BindRescueHp(*model);
    // Of the two groups just one is opaque. Only a bag slot's battle item selects `cgRemains`;
    // shop rows and roles use the other.
    widget::SetOpaque(cgRemains, isBattleItem);
    widget::SetOpaque(cgConsumables, !isBattleItem);
    _composeChanged = model->HaveCompose->ValueChanged.Connect([this] {
        // Only hides the evolution hint; a change back to false doesn't bring it back.
        if (Data().As<ViewModel>()->HaveCompose->Value()) widget::SetShown(objCanEvolution, false);
    });
    // Panels without `objFree` leave the price alone. Elsewhere a price of 0 shows the free label
    // and hides the price, and a price of 50 does the opposite.
    if (objFree) {
        objFree->SetActive(model->CustomPrice <= 0);
        widget::SetShown(txtPriceParent, model->CustomPrice > 0);
    }
}

// A slot takes precedence over a config id, and without either nothing is drawn. The result is
// true only for a slot that holds a battle item.
bool ItemDetailsView::InitViewModel(const ViewModel& model) {
    // Reset first, so that the type of the item shown before doesn't carry over to a role or a
    // plain item.
    _battleItemType = 0;
    if (model.ListItemViewModel) {
        DrawSlotItem(*model.ListItemViewModel);
        return _battleItemType != 0;
    }
    if (model.ItemConfigId <= 0) return false;
    if (model.IsShopRow() && model.ShopItemType == ViewModel::TYPE_ITEM) {
        const ItemTemplateExt& item = ItemTemplateManager::Instance().Require(model.ItemConfigId);
        DrawItem(item);
        DrawBattleItem(item);
        const int subType = BattleItemTemplateManager::Instance().Require(item.BattleItemId).SubType;
        // Relies on `DrawBattleItem` having just set the main type.
        Extension::SetTextValue(txtTitle, SetSubTypeTitle(_battleItemType, subType));
    } else {
        // In this branch the config id is that of a role, not of an item.
        SetRoleData(RoleTemplateManager::Instance().Require(model.ItemConfigId));
    }
    return false;
}

void ItemDetailsView::DrawSlotItem(const ListItemView::ViewModel& slot) {
    const ItemTemplateExt& item = *slot.Template;
    const bool isBattleItem = item.Type == ItemType::InBattleItem;
    DrawItem(item);
    widget::SetShown(txtDescription, !isBattleItem);
    widget::SetShown(txtEffect, isBattleItem);
    // Only equipment has a quality image; zero hides it for everything else.
    SetTitleEquipmentImage(item.Type == ItemType::Equip ? item.Quality : 0);
    if (isBattleItem) DrawBattleItem(item);
    // Comes after `DrawBattleItem`, which sets the type tested here. A relic counts as equipped
    // when it belongs to someone, and other items go by the slot's flag.
    SetEquipped(_battleItemType == ItemInfo::TYPE_RELIC ? slot.Model->Value()->belongTo > 0 : slot.IsEquipped);
}

void ItemDetailsView::DrawBattleItem(const ItemTemplateExt& item) {
    _battleItemType = BattleItemTypeOf(item);
    const RelicsTemplateExt* relic = RelicOf(item);
    widget::SetSprite(iconRelic, item.IconPath);
    // A relic's text comes from its own template; any other item uses its general description.
    Extension::SetTextValue(txtEffect, relic ? relic->DescriptionText() : item.Description());
    if (relic) SetRelicData(*relic);
}

void ItemDetailsView::SetItemName(const std::string& itemName) const {
    OfferView::SetItemName(itemName);
    Extension::SetTextValue(txtNameOther, itemName);
}

void ItemDetailsView::SetTitleEquipmentImage(int quality) const {
    widget::SetSprite(imgTitle, quality);
    widget::SetShown(imgTitle, quality > 0);
}

/// A relic is put on by dragging it, so only a consumable is offered the button.
void ItemDetailsView::SetEquipped(bool isEquipped) const {
    const bool canTakeOn = !isEquipped && _battleItemType == ItemInfo::TYPE_CONSUMABLE;
    widget::SetShown(btnTakeIt, canTakeOn);
    widget::SetShown(btnTakeOff, isEquipped);
    // With a take-off button in the prefab, an equipped item gives a height of 1006 and any other
    // 894. Without one, the visible take-on button decides.
    const bool isTall = btnTakeOff ? isEquipped : btnTakeIt && canTakeOn;
    RectOf(GetObject())->SetSize(VERTICAL, isTall ? HEIGHT_WITH_BUTTON : HEIGHT);
}

// A relic of sub type 3 gets the melee name, while a pair that isn't in the table, such as a relic
// of sub type 4, gives an empty title.
std::string ItemDetailsView::SetSubTypeTitle(int mainType, int subType) {
    for (const SubTypeName& name : SUB_TYPE_NAMES) {
        if (name.mainType == mainType && name.subType == subType) return GetSubTypeName(name.key, name.fallback);
    }
    return {};
}

std::string ItemDetailsView::GetSubTypeName(std::string_view textId, std::string_view defaultText) {
    const std::string text = LanguageTools::GetText(textId);
    return text.empty() ? std::string(defaultText) : text;
}

void ItemDetailsView::BindRescueHp(ViewModel& model) {
    if (!model.Hp) return sldHp->SetValue(0);
    // Turns the health into a fraction for the slider: half of `I2FP` becomes 0.5, and anything
    // above `I2FP` is capped at 1. The flag lives on the model, so binding the same model again
    // doesn't divide a second time.
    if (!std::exchange(model.isHpFraction, true) && !model.HavePurchased->Value()) {
        model.Hp->SetValue(std::min(model.Hp->Value() / Utils::I2FP, 1.f));
    }
    sldHp->SetValue(model.Hp->Value());
    _hpChanged = model.Hp->ValueChanged.Connect([this] {
        if (sldHp) sldHp->SetValue(_offer->Hp->Value());
    });
}

// In rescue mode the button disappears after the purchase, on top of what the base class shows.
void ItemDetailsView::SetPurchased() {
    OfferView::SetPurchased();
    if (isRescueMode) widget::SetShown(btnPurchase, !_offer->HavePurchased->Value());
}

void ItemDetailsView::OnItemClick() {
    // Tested before the base class handles the tap, while the balance is still the one before any
    // purchase. Without enough currency the healing animation is skipped, but the tap is still
    // passed on.
    if (isRescueMode && Me::Instance().Player->currency->Value() >= _price) {
        widget::SetShown(skeletonRescue, true);
        if (skeletonRescue) skeletonRescue->Tracks().Play(0, "zhiliaoshu", false);
        if (avatar) avatar->OnPlayAnimation();
    }
    OfferView::OnItemClick();
    // Comes after the base class, so in rescue mode the button ends up enabled whatever the base
    // did to it.
    if (isRescueMode && btnPurchase) btnPurchase->SetInteractable(true);
}

void ItemDetailsView::OnTakeItClick() const {
    Equip(_battleItemType == ItemInfo::TYPE_RELIC ? ListItemView::PUT_RELIC_ON : ListItemView::PUT_CONSUMABLE_ON);
}

void ItemDetailsView::OnTakeOffClick() const {
    const bool isConsumable = _battleItemType == ItemInfo::TYPE_CONSUMABLE;
    Equip(isConsumable ? ListItemView::TAKE_CONSUMABLE_OFF : ListItemView::TAKE_RELIC_OFF);
}

void ItemDetailsView::Equip(int op) const {
    // Held locally, so that the offer is still there for `CmdSelected` if the command before it
    // gives the panel other data.
    const auto offer = _offer;
    if (!offer) return;
    const auto slot = offer->ListItemViewModel;
    // A copy, because the change may rebind the slot's cell, which sets the command anew.
    if (const auto equip = slot ? slot->CmdEquip : nullptr) equip(op);
    // Sent after the equipment has changed, and also when there is no slot, which is then passed
    // as null.
    if (offer->CmdSelected) offer->CmdSelected(slot);
}

}  // namespace hx

/*
 * Draws the parts that an item, a relic and a role have in common, and keeps a cell in step with
 * its offer. A derived view paints the goods through `DrawItem`, `SetRoleData` and `SetRelicData`,
 * and calls `BindOffer`, which shows price and purchase state and subscribes to `HavePurchased`
 * and to the player's currency. A press goes the other way, through `OnItemClick` to the host's
 * command; the cell then waits for the next `SetPurchased` to decide whether the button works
 * again.
 */
#include "screens/cards/items/offer_view.h"

#include "app/util/extension_text.h"
#include "battle/scene/views/evolution_counter_component.h"
#include "config/battle/role_template.h"
#include "config/collection/battle_item_template.h"
#include "config/collection/item_template.h"
#include "config/collection/relics_template.h"
#include "config/journey/shop_event_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/extension_resources.h"
#include "player/me.h"
#include "player/utils_resources.h"
#include "ui/cells/list_star_item_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"
#include "ui/framework/widgets/ui_skeleton_avatar.h"

namespace hx {
namespace {

// The row, two levels above the label, is hidden for 0 or less, so drawing 0 is how a bonus is
// taken away.
void DrawBonus(const Ref<Text>& label, int value) {
    if (!label) return;
    label->SetText(ToText(value));
    label->GetTransform().Parent()->Parent()->GetObject().SetActive(value > 0);
}

// A custom price of 50 wins over a row that costs 80. Without one, row 10001 is looked up in the
// shop table, while a host's key such as 500 costs 0.
int PriceOf(const OfferViewModel& offer) {
    if (offer.CustomPrice > 0) return offer.CustomPrice;
    if (offer.ItemConfigId <= 0 || !offer.IsShopRow()) return 0;
    return ShopEventTemplateManager::Instance().Require(offer.ShopEventId).Price;
}

}  // namespace

void OfferView::Describe(Fields& fields) {
    fields("txtName", txtName)("txtDescription", txtDescription)("txtAP", txtAP)("txtHp", txtHp);
    fields("icon", icon)("iconAttackType", iconAttackType)("imgTitle", imgTitle);
    fields("txtPrice", txtPrice)("btnPurchase", btnPurchase)("cgHavePurchased", cgHavePurchased);
    fields("listStarView", listStarView)("avatar", avatar)("objCanEvolution", objCanEvolution);
    fields("componentEvolutionCount", componentEvolutionCount);
}

void OfferView::Awake() {
    // The method is virtual, so a press reaches the override of a derived view.
    if (btnPurchase) btnPurchase->onClick.Connect(*this, &OfferView::OnItemClick);
}

void OfferView::BindOffer(const std::shared_ptr<OfferViewModel>& offer) {
    // Both subscriptions end before the early return, so a null offer leaves nothing that could
    // still redraw this cell.
    _purchaseChanged.Disconnect();
    Utils::UnRegisterPropertyChanged(PropertyResourceType::Currency, *this);
    _offer = offer;
    if (!offer) return;

    // Needs `_offer` in place, because `SetPurchased` reads it without a null check.
    SetPurchased();
    _purchaseChanged = offer->HavePurchased->ValueChanged.Connect([this] {
        if (!IsDestroyed()) SetPurchased();
    });
    _price = PriceOf(*offer);
    DrawPrice();
    Utils::RegisterPropertyChanged(PropertyResourceType::Currency, *this, [this] { DrawPrice(); });
}

void OfferView::DrawPrice() const {
    Extension::SetTextValue(txtPrice, Extension::SetResourceValue(_price, PropertyResourceType::Currency));
    // A press on an offer that the player cannot pay for is still taken, so that the shop can say why it refuses.
    if (btnPurchase) btnPurchase->looksUnavailable = Extension::CannotAfford(_price, PropertyResourceType::Currency);
}

void OfferView::SetPurchased() {
    const bool isBought = _offer->HavePurchased->Value();
    if (componentEvolutionCount) componentEvolutionCount->RefreshData();
    widget::SetPresent(cgHavePurchased, isBought);
    if (btnPurchase) btnPurchase->SetInteractable(!isBought);
    // An offer not yet bought leaves the mark as `SetRoleData` set it, so this can hide the mark
    // but not bring it back.
    if (isBought) widget::SetShown(objCanEvolution, false);
}

void OfferView::OnItemClick() {
    const auto offer = _offer;  // the host may rebind this cell
    if (!offer) return;
    // Comes before the command, since the host may answer within it. Switching off afterwards
    // could lock a button that a new offer had just enabled.
    btnPurchase->SetInteractable(false);
    if (offer->CmdSelected) offer->CmdSelected(offer->ShopEventId);
}

void OfferView::SetItemName(const std::string& itemName) const { Extension::SetTextValue(txtName, itemName); }

void OfferView::DrawItem(const ItemTemplateExt& item) const {
    widget::SetSprite(icon, item.IconPath);
    SetItemName(item.Name());
    Extension::SetTextValue(txtDescription, item.Description());
    // Hides the bonus rows that an earlier item may have left on a reused cell. For a relic,
    // `SetRelicData` has to come after this, or its bonuses would be wiped.
    DrawBonus(txtAP, 0);
    DrawBonus(txtHp, 0);
    widget::SetShown(iconAttackType, false);
}

void OfferView::SetRoleData(const RoleTemplateExt& role) const {
    if (avatar) avatar->SetConfigId(role.RoleId);
    widget::SetSprite(icon, role.AvatarPath());
    SetItemName(role.FullName());
    Extension::SetTextValue(txtDescription, "");
    const int star = std::min(role.JobLevel, ListStarView::MAX_STARS);
    widget::SetSprite(imgTitle, star);
    if (listStarView) listStarView->ShowLevel(star);
    if (componentEvolutionCount) componentEvolutionCount->RefreshData(&role);
    widget::SetShown(objCanEvolution, Me::Instance().IsCardCanEvolution(&role, true));
}

void OfferView::SetRelicData(const RelicsTemplateExt& relic) const {
    // A relic without one of the two attributes leaves that row as it was, which is hidden once
    // `DrawItem` has run.
    for (const BattleAttribute& attribute : relic.attributes) {
        if (attribute.attributeType == AttributeType::AP) DrawBonus(txtAP, attribute.IntValue());
        if (attribute.attributeType == AttributeType::MaxHP) DrawBonus(txtHp, attribute.IntValue());
    }
    const int rule = static_cast<int>(relic.ExEffectRule);
    widget::SetSprite(imgTitle, rule);
    widget::SetShown(imgTitle, true);
    // The two binders count their pictures differently: rule 2 takes picture 2 for the title but
    // picture 1 for the attack icon.
    widget::SetSprite(iconAttackType, rule - 1);
    widget::SetShown(iconAttackType, relic.ExEffectRule > RelicEffectRuleType::None);
}

int OfferView::BattleItemTypeOf(const ItemTemplateExt& item) {
    if (item.Type != ItemType::InBattleItem) return 0;
    return static_cast<int>(BattleItemTemplateManager::Instance().Require(item.BattleItemId).Type);
}

const RelicsTemplateExt* OfferView::RelicOf(const ItemTemplateExt& item) {
    // For a relic, `BattleItemId` is a key in two tables: the battle items, which tell its type,
    // and the relics, which hold its attributes.
    if (BattleItemTypeOf(item) != ItemInfo::TYPE_RELIC) return nullptr;
    return &RelicsTemplateManager::Instance().Require(item.BattleItemId);
}

}  // namespace hx

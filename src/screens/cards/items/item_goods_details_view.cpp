/*
 * Draws one offer of a shop: the goods come first, then `BindOffer` adds the price and the
 * purchase state and follows both. Data of another kind draws nothing and hands on null, which
 * lets go of the offer before.
 */
#include "screens/cards/items/item_goods_details_view.h"

#include "app/util/extension_text.h"
#include "config/battle/role_template.h"
#include "config/collection/item_template.h"
#include "config/collection/relics_template.h"
#include "engine/ui/controls/button.h"
#include "ui/cells/optional_widgets.h"

namespace hx {

REGISTER_COMPONENT(ItemGoodsDetailsView);

void ItemGoodsDetailsView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    if (model) InitViewModel(*model);
    BindOffer(model);
}

void ItemGoodsDetailsView::InitViewModel(const ViewModel& model) const {
    if (model.ListItemViewModel) return DrawGoods(*model.ListItemViewModel->Template);
    if (model.ItemConfigId <= 0) return;
    // An offer under a host's own key, below 10000, is looked up as a role whatever its type.
    if (model.IsShopRow() && model.ShopItemType == ViewModel::TYPE_ITEM) {
        return DrawGoods(ItemTemplateManager::Instance().Require(model.ItemConfigId));
    }
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(model.ItemConfigId);
    SetRoleData(role);
    widget::SetSprite(iconAttackType, static_cast<int>(role.AttackType));
}

void ItemGoodsDetailsView::DrawGoods(const ItemTemplateExt& item) const {
    DrawItem(item);
    if (const RelicsTemplateExt* relic = RelicOf(item)) {
        SetRelicData(*relic);
        Extension::SetTextValue(txtDescription, relic->DescriptionText());
    }
}

void ItemGoodsDetailsView::SetPurchased() {
    OfferView::SetPurchased();
    // The base class just disables the button of a bought offer; here the button disappears as
    // well.
    widget::SetShown(btnPurchase, !_offer->HavePurchased->Value());
}

}  // namespace hx

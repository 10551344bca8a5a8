#pragma once

#include <functional>

#include "battle/scene/views/list_item_view.h"

namespace hx {

class EvolutionCounterComponent;
class ListStarView;
class RoleTemplateExt;
class UISkeletonAvatar;
struct RelicsTemplateExt;

/// What a details panel shows: something that is for sale, or the item of a list's slot.
struct OfferViewModel {
    static constexpr int TYPE_ITEM = 1;
    static constexpr int TYPE_PARTNER = 2;
    /// Smaller ids are keys of the host's own.
    static constexpr int FIRST_SHOP_ROW = 10000;

    /// A purchase reports the `ShopEventId`, as an int; putting on and taking off report the `ListItemViewModel`.
    using Command = std::function<void(const ViewData&)>;

    OfferViewModel(Command action, int shopEventId, int shopItemType, int itemConfigId, int customPrice)
        : ShopEventId(shopEventId),
          ShopItemType(shopItemType),
          ItemConfigId(itemConfigId),
          CustomPrice(customPrice),
          CmdSelected(std::move(action)) {}
    OfferViewModel(Command action, std::shared_ptr<ListItemView::ViewModel> viewModel)
        : ListItemViewModel(std::move(viewModel)), CmdSelected(std::move(action)) {}

    bool IsShopRow() const { return ShopEventId >= FIRST_SHOP_ROW; }

    int ShopEventId = 0;
    int ShopItemType = 0;
    /// An item's id or a role's, by the type.
    int ItemConfigId = 0;
    /// Above 0 it replaces the shop row's price.
    int CustomPrice = 0;
    SharedProperty<bool> HavePurchased = NewProperty(false);
    /// Of a wounded partner: ten-thousandths of full health, which the first cell to show it turns into a fraction.
    SharedProperty<float> Hp;
    std::shared_ptr<ListItemView::ViewModel> ListItemViewModel;
    Command CmdSelected;
};

/// What the item details and the shop's goods have in common: name, icon, a relic's bonuses or a role's stars, and a
/// price whose colour follows the player's money. A template may leave out any widget.
class OfferView : public UIElement {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

    /// Shows the price and the purchase state, and follows both until the next call. Null only lets go.
    void BindOffer(const std::shared_ptr<OfferViewModel>& offer);
    virtual void SetPurchased();
    /// Switches the button off until the next `SetPurchased`, and tells the host.
    virtual void OnItemClick();

    virtual void SetItemName(const std::string& itemName) const;
    void DrawItem(const ItemTemplateExt& item) const;
    void SetRoleData(const RoleTemplateExt& role) const;
    /// The bonuses, and the badges of the way of attacking that the relic suits.
    void SetRelicData(const RelicsTemplateExt& relic) const;

    /// 0 for what is no battle item.
    static int BattleItemTypeOf(const ItemTemplateExt& item);
    /// Null for what is no relic.
    static const RelicsTemplateExt* RelicOf(const ItemTemplateExt& item);

    Ref<Text> txtName;
    Ref<Text> txtDescription;
    Ref<UIIconBinder> icon;
    Ref<UIIconBinder> iconAttackType;
    Ref<UIIconBinder> imgTitle;
    Ref<Button> btnPurchase;
    Ref<UISkeletonAvatar> avatar;
    Ref<GameObject> objCanEvolution;

    std::shared_ptr<OfferViewModel> _offer;
    int _price = 0;

private:
    void DrawPrice() const;

    /// The object two levels above each is its row.
    Ref<Text> txtAP;
    Ref<Text> txtHp;
    Ref<Text> txtPrice;
    Ref<CanvasGroup> cgHavePurchased;
    Ref<ListStarView> listStarView;
    Ref<EvolutionCounterComponent> componentEvolutionCount;
    Connection _purchaseChanged;
};

}  // namespace hx

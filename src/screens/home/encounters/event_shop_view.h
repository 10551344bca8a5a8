#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/observable_list.h"
#include "screens/cards/items/item_goods_details_view.h"
#include "screens/home/encounters/shop_offer.h"
#include "ui/framework/window_popup.h"

namespace hx {

class BackpackView;
class Button;
class CanvasGroup;
class CardPackView;
class ListViewBindingAdapter;
class PropertyResourceView;
class Text;

/// The shop of the merchant, the witch or the recruiter. Its offer is remembered, and can be drawn anew for a rising
/// fee, or for nothing once it is sold out.
class EventShopView final : public WindowPopup {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Event/Shop/EventWitch.prefab";
    /// Where the shop of that name lies, such as "EventRecruit".
    static std::string LocationOf(std::string_view shop);

    struct ViewModel {
        /// Hears, at closing, how many re-draws have been paid for since the last fight.
        std::function<void(int)> Callback;
        int Group = 0;
        int LastRefreshCount = 0;
        std::string Speak;
    };

    void Describe(Fields& fields) override;
    bool isQueue() const override { return true; }

protected:
    void Awake() override;
    void OnSetData() override;
    void OnInitStart() override;
    void OnShowDone() override;
    void OnCleanUp() override;

private:
    using Offer = ItemGoodsDetailsView::ViewModel;

    void BindPacks();
    void InitGoodsView(bool isForceRefresh);
    void RefreshGoodsView();
    void AddItem(const ShopEventTemplateExt& row, bool isBought);
    bool IsSoldOut() const;
    /// Redraws the offers, whose hints depend on the player's cards.
    void OnRefreshGoodsItem();
    std::function<void()> GoodsRefresher();

    void SetPrice();
    int GetCurrentRefreshFee(bool isAccumulation);
    void ShowFee(int fee);
    void SetRefresh(bool canRefresh, bool canFreeRefresh);
    void OnRefreshClick();

    void OnItemClick(int shopEventId);
    /// Returns the key of the text that tells where the good went.
    std::string_view HandOver(const ShopEventTemplateExt& row);
    Task<> OnOpenCardPack();
    void OnCloseClick();

    Ref<PropertyResourceView> propertyResourceCurrencyView;
    Ref<RectTransform> buttonsWrapper;
    Ref<BackpackView> backpackView;
    /// Only the recruiter has one; elsewhere `btnCards` opens the team popup.
    Ref<CardPackView> cardPackView;
    Ref<ListViewBindingAdapter> listGoodsView;
    Ref<Text> txtSpeak;
    Ref<Button> btnCards;
    Ref<CanvasGroup> cgCardPackView;
    Ref<GameObject> objCardPackMask;
    Ref<Button> btnCloseCardPackView;
    Ref<Button> btnMask;
    Ref<Button> btnClose;
    Ref<Button> btnRefresh;
    Ref<Text> txtRefreshFee;
    Ref<GameObject> objRefreshCost;
    Ref<GameObject> objRefreshFree;

    /// The `Type` of the first good, which chooses the fees.
    int _shopType = 0;
    int _groupId = 0;
    std::vector<int> _priceList;
    int _refreshFee = 0;
    int _priceRefreshCount = 0;
    bool _canFreeRefresh = false;
    ShopGoods _goodsList;
    ShopGoods _recentGoodsList;
    std::shared_ptr<ObservableList<std::shared_ptr<Offer>>> _offers;
    bool _isCardPackOpen = false;
};

}  // namespace hx

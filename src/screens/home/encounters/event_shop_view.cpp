/*
 * Runs an encounter's shop: it shows an offer of goods, sells them for currency and draws a new
 * offer on request. `_goodsList` holds the configuration rows and `_offers` the models on display;
 * both are filled in the same order, and a purchase relies on that to find its model by index. An
 * offer is recalled if one is remembered for the group, and otherwise drawn. Each paid re-draw
 * moves the fee one step along the list for the shop's type, and a sold-out offer can be replaced
 * for nothing. The number of paid re-draws goes back to the opener at closing.
 */
#include "screens/home/encounters/event_shop_view.h"

#include <algorithm>

#include "app/base/logging/log_manager.h"
#include "app/base/util/utils.h"
#include "app/host/sdk_wrapper.h"
#include "config/battle/role_template.h"
#include "config/collection/item_template.h"
#include "config/constant_template.h"
#include "config/journey/shop_event_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/extension_resources.h"
#include "player/me.h"
#include "player/utils_resources.h"
#include "screens/cards/items/backpack_view.h"
#include "screens/cards/partners/card_pack_view.h"
#include "screens/cards/partners/popup_my_team_view.h"
#include "screens/home/encounters/host_line.h"
#include "ui/framework/binding/binding_adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/property_resource_view.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<EventShopView>();

constexpr int PRICE_IN_FRUIT = 1;

int Fruit() { return Me::Instance().Player->currency->Value(); }

// `Item` takes precedence: a row with Item 0 and Role 12 is a partner, while one with Item 5 and
// Role 12 is an item.
bool IsPartner(const ShopEventTemplate& row) { return row.Item <= 0 && row.Role > 0; }

// A type without a list of its own gets an empty one, which GetCurrentRefreshFee turns into a fee
// of 0.
std::vector<int> RefreshFeesOf(int shopType) {
    const ConstantTemplate& constants = ConstantTemplateManager::Template();
    switch (static_cast<ShopEventType>(shopType)) {
        case ShopEventType::Shop: return constants.ShopEvent_Merchant_RefPricess;
        case ShopEventType::Witch: return constants.ShopEvent_Witch_RefPricess;
        case ShopEventType::Recruit: return constants.ShopEvent_Recruit_RefPricess;
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT(EventShopView);

std::string EventShopView::LocationOf(std::string_view shop) {
    return Utils::ConcatBundlePath("UI/Event/Shop", shop, "prefab");
}

void EventShopView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("propertyResourceCurrencyView", propertyResourceCurrencyView)("buttonsWrapper", buttonsWrapper);
    fields("backpackView", backpackView)("listGoodsView", listGoodsView)("txtSpeak", txtSpeak);
    fields("btnCards", btnCards)("cardPackView", cardPackView)("cgCardPackView", cgCardPackView);
    fields("objCardPackMask", objCardPackMask)("btnCloseCardPackView", btnCloseCardPackView);
    fields("btnMask", btnMask)("btnClose", btnClose)("btnRefresh", btnRefresh)("txtRefreshFee", txtRefreshFee);
    fields("objRefreshCost", objRefreshCost)("objRefreshFree", objRefreshFree);
}

// The prefabs of the shops differ, so the first three buttons are optional, while the mask and the
// close button must be there. Opening and closing the card pack share one handler because it
// toggles.
void EventShopView::Awake() {
    if (btnCards) btnCards->onClick.Connect(*this, &EventShopView::OnOpenCardPack);
    if (btnCloseCardPackView) btnCloseCardPackView->onClick.Connect(*this, &EventShopView::OnOpenCardPack);
    if (btnRefresh) btnRefresh->onClick.Connect(*this, &EventShopView::OnRefreshClick);
    btnMask->onClick.Connect(*this, &EventShopView::OnCloseClick);
    btnClose->onClick.Connect(*this, &EventShopView::OnCloseClick);
}

// The order matters: InitGoodsView adds the goods, which sets `_shopType`, and SetPrice needs that
// to choose the fee list. The earlier refresh count must also be in place before SetPrice, or the
// fee shown would be that of the first step.
void EventShopView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    ShowHostLine(*txtSpeak, model->Speak);
    // Rewrites the fee text whenever the currency changes, also through a purchase. OnCloseClick
    // removes this registration.
    Utils::RegisterPropertyChanged(PropertyResourceType::Currency, *this, [this] { ShowFee(_refreshFee); });
    _groupId = model->Group;
    BindPacks();
    InitGoodsView(false);
    if (model->LastRefreshCount > 0) _priceRefreshCount = model->LastRefreshCount;
    SetPrice();
}

void EventShopView::OnInitStart() { propertyResourceCurrencyView->Init(); }

void EventShopView::OnShowDone() {
    if (cardPackView) cardPackView->OnCardsSort();
    SdkWrapper::Instance().EnterReportSceneViewType(ReportSceneViewType::Shop);
}

void EventShopView::OnCleanUp() { propertyResourceCurrencyView->CleanUp(); }

// The card pack receives the goods refresher because the offers show hints that depend on the
// player's cards.
void EventShopView::BindPacks() {
    backpackView->SetData(BackpackView::ViewModel{.IsShowMask = true});
    if (!cardPackView) return;
    using CardPackModel = CardPackView::ViewModel;
    cardPackView->SetData(
        CardPackModel{.SceneType = CardPackModel::SceneTypeEnum::Shop, .OnRefreshEvent = GoodsRefresher()});
}

// Binds a new, empty list first, so the goods appear as they are added. A forced refresh skips the
// remembered offer and goes straight to a draw, as does a group with nothing remembered. A
// recalled offer that is already sold out comes back with the free re-draw.
void EventShopView::InitGoodsView(bool isForceRefresh) {
    _offers = NewList<std::shared_ptr<Offer>>();
    listGoodsView->SetItems(_offers);
    _goodsList.clear();
    if (!isForceRefresh) {
        for (const RememberedGood& good : RecallShopOffer(_groupId)) {
            AddItem(*good.row, good.isBought);
            _goodsList.push_back(good.row);
        }
    }
    if (_goodsList.empty()) return RefreshGoodsView();
    _recentGoodsList = _goodsList;
    SetRefresh(true, IsSoldOut());
}

// The previous offer is passed into the draw, and the new one then takes its place for the next
// time. The draw uses the player's own `ShopRandom`. Fees are not handled here: OnRefreshClick
// settles them beforehand.
void EventShopView::RefreshGoodsView() {
    Me& me = Me::Instance();
    _offers->Clear();
    const ShopGoods stock = ShopEventTemplateManager::Instance().GetByGroup(_groupId);
    _goodsList = DrawShopOffer(stock, _recentGoodsList, *me.Player->ShopRandom);
    for (const ShopEventTemplateExt* good : _goodsList) AddItem(*good, false);
    me.NewRandomShopEvent(_groupId, _goodsList);
    _recentGoodsList = _goodsList;
    SetRefresh(true, false);
}

void EventShopView::AddItem(const ShopEventTemplateExt& row, bool isBought) {
    // Set by the first good and kept from then on, so later draws do not change the fee list.
    if (_shopType <= 0) _shopType = row.Type;
    const auto onClick = [self = Ref<EventShopView>(this), rowId = row.Id](const ViewData& /*pressed*/) {
        if (self) self->OnItemClick(rowId);
    };
    const int type = IsPartner(row) ? Offer::TYPE_PARTNER : Offer::TYPE_ITEM;
    const auto offer = std::make_shared<Offer>(onClick, row.Id, type, IsPartner(row) ? row.Role : row.Item, 0);
    // Set before the offer joins the list, so a bought good is already marked when it is first
    // shown.
    offer->HavePurchased->SetValue(isBought);
    _offers->Add(offer);
}

bool EventShopView::IsSoldOut() const {
    return std::ranges::all_of(_offers->Items(), [](const auto& offer) { return offer->HavePurchased->Value(); });
}

// Writes each value back unchanged: the point is the notification, which makes the offers redraw.
void EventShopView::OnRefreshGoodsItem() {
    for (const auto& offer : Snapshot(*_offers)) offer->HavePurchased->ForceValue(offer->HavePurchased->Value());
}

std::function<void()> EventShopView::GoodsRefresher() {
    return [self = Ref<EventShopView>(this)] {
        if (self) self->OnRefreshGoodsItem();
    };
}

void EventShopView::SetPrice() {
    _priceList = RefreshFeesOf(_shopType);
    ShowFee(GetCurrentRefreshFee(false));
}

// When accumulating, the step is counted first, so the result is the fee of the next re-draw. With
// fees of 10, 20 and 30, counts 0, 1 and 2 give 10, 20 and 30, and a count of 5 still gives 30.
// The empty list is tested first because its last step would be -1.
int EventShopView::GetCurrentRefreshFee(bool isAccumulation) {
    if (isAccumulation) ++_priceRefreshCount;
    const int lastStep = static_cast<int>(_priceList.size()) - 1;
    _refreshFee = _priceList.empty() ? 0 : At(_priceList, std::min(_priceRefreshCount, lastStep));
    return _refreshFee;
}

void EventShopView::ShowFee(int fee) {
    txtRefreshFee->SetText(Extension::SetResourceValue(fee, PropertyResourceType::Currency));
}

// Without the button nothing is stored either; `_canFreeRefresh` is read just by that button's
// handler.
void EventShopView::SetRefresh(bool canRefresh, bool canFreeRefresh) {
    if (!btnRefresh) return;
    btnRefresh->SetInteractable(canRefresh);
    objRefreshCost->SetActive(!canFreeRefresh);
    objRefreshFree->SetActive(canFreeRefresh);
    _canFreeRefresh = canFreeRefresh;
}

// The button goes off at once and comes back on either path: here when the currency is short, or
// through SetRefresh at the end of RefreshGoodsView. A free re-draw leaves both the count and the
// fee as they are.
void EventShopView::OnRefreshClick() {
    btnRefresh->SetInteractable(false);
    if (!_canFreeRefresh) {
        if (Fruit() < _refreshFee) {
            UIManager::Instance().ShowToastLocalize("ui_toast_shop_cannot_refresh");
            btnRefresh->SetInteractable(true);
            return;
        }
        Me::Instance().AddShopRefreshCount();
        // Must come before the next line, which overwrites `_refreshFee`. With fees of 10 and 20
        // and a count of 0, this takes 10, and then the count becomes 1 and the text shows 20.
        Me::Instance().AddResourceValue(PropertyResourceType::Currency, -_refreshFee);
        ShowFee(GetCurrentRefreshFee(true));
    }
    RefreshGoodsView();
}

// Finds the row by id and uses its position to reach the matching offer. A good that is already
// bought is ignored, so a repeated tap does not buy it twice.
void EventShopView::OnItemClick(int shopEventId) {
    const auto index =
        static_cast<int>(std::ranges::find(_goodsList, shopEventId, &ShopEventTemplate::Id) - _goodsList.begin());
    const ShopEventTemplateExt& row = *At(_goodsList, index);
    const SharedProperty<bool> isBought = (*_offers)[index]->HavePurchased;
    if (isBought->Value()) return;
    if (row.PriceType == PRICE_IN_FRUIT && Fruit() < row.Price) {
        return UIManager::Instance().ShowToastLocalize("ui_toast_shop_cannot_purchase");
    }

    Me::Instance().PurchaseRandomShopEvent(_groupId, row.Id);
    const std::string_view receipt = HandOver(row);
    Me::Instance().AddResourceValue(PropertyResourceType::Currency, -row.Price);
    UIManager::Instance().ShowToastLocalize(receipt);
    // Has to precede SetRefresh, since IsSoldOut reads this flag: buying the last good is what
    // turns the re-draw free.
    isBought->SetValue(true);
    SetRefresh(true, IsSoldOut());
    LOG.DebugFormat("goods[{0}] clicked.", shopEventId);
}

// Gives exactly one piece. After a partner joins, an embedded card pack is sorted again to take in
// the new card.
std::string_view EventShopView::HandOver(const ShopEventTemplateExt& row) {
    if (!IsPartner(row)) {
        Me::Instance().AddItem(ItemTemplateManager::Instance().GetItemTemplate(row.Item), 1);
        return "ui_toast_shop_purchase_backpack";
    }
    Me::Instance().AddCardItem(RoleTemplateManager::Instance().GetItemTemplate(row.Role), 1, true);
    if (cardPackView) cardPackView->OnCardsSort();
    return "ui_toast_shop_purchase_team";
}

// With an embedded pack this toggles visibility and touch together, so the hidden pack does not
// catch taps meant for what lies beneath. Without one it opens the team popup and keeps the button
// off while that loads, so quick taps do not open several.
Task<> EventShopView::OnOpenCardPack() {
    if (cardPackView) {
        _isCardPackOpen = !_isCardPackOpen;
        cgCardPackView->SetAlpha(_isCardPackOpen ? 1 : 0);
        cgCardPackView->SetBlocksRaycasts(_isCardPackOpen);
        objCardPackMask->SetActive(_isCardPackOpen);
        co_return;
    }
    btnCards->SetInteractable(false);
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupMyTeamView>(GoodsRefresher());
    if (btnCards) btnCards->SetInteractable(true);
}

// Undoes what OnSetData set up, the currency registration and the packs, and reports the paid
// re-draws before closing. EventMeetView keeps that number and passes it in as `LastRefreshCount`
// at the next opening.
void EventShopView::OnCloseClick() {
    btnClose->SetInteractable(false);
    Utils::UnRegisterPropertyChanged(PropertyResourceType::Currency, *this);
    backpackView->Close();
    if (cardPackView) {
        cardPackView->Close();
        cardPackView->UnBindCardInfoChange();
    }
    if (const auto model = Data().As<ViewModel>(); model && model->Callback) model->Callback(_priceRefreshCount);
    Close();
}

}  // namespace hx

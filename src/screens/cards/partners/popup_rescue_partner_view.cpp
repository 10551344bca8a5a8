/*
 * Draws a set of offers whenever data is set, shows them shuffled, and turns a tap into a new card
 * and a payment. An offer's key is its index in `_partnerList`, and each cell carries that key, so
 * the display order can change without losing the link to role and price. Purchases and changes in
 * the card pack both end in RefreshOffers, which makes the cells update themselves. Leaving closes
 * the panel first and then reports to the caller.
 */
#include "screens/cards/partners/popup_rescue_partner_view.h"

#include "app/base/logging/log_manager.h"
#include "config/battle/role_template.h"
#include "config/constant_template.h"
#include "config/journey/stage_event_template.h"
#include "engine/animation/tween.h"
#include "engine/scene/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/cards/partners/card_pack_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/binding/binding_adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/property_resource_view.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<PopupRescuePartnerView>();

/// Of a full bar, in a second.
constexpr float HEALING_SPEED = 0.5f;
constexpr int PLAYER_LEFT = 1;

}  // namespace

REGISTER_COMPONENT(PopupRescuePartnerView);

void PopupRescuePartnerView::Describe(Fields& fields) {
    fields("propertyResourceCurrencyView", propertyResourceCurrencyView)("listPartnerView", listPartnerView);
    fields("btnLeave", btnLeave)("btnTeam", btnTeam)("btnCloseTeam", btnCloseTeam);
    fields("cgCardPackView", cgCardPackView)("cardPackView", cardPackView);
}

void PopupRescuePartnerView::OnInitStart() {
    btnTeam->onClick.Connect(*this, &PopupRescuePartnerView::ToggleCardPack);
    btnCloseTeam->onClick.Connect(*this, &PopupRescuePartnerView::ToggleCardPack);
    btnLeave->onClick.Connect(*this, &PopupRescuePartnerView::Leave);
    propertyResourceCurrencyView->Init();
    cardPackView->SetData(CardPackView::ViewModel{.SceneType = CardPackView::ViewModel::SceneTypeEnum::Rescue,
                                                  .OnRefreshEvent = [this] { RefreshOffers(); }});
}

void PopupRescuePartnerView::OnShowDone() { cardPackView->OnCardsSort(); }

void PopupRescuePartnerView::OnCleanUp() { propertyResourceCurrencyView->CleanUp(); }

void PopupRescuePartnerView::OnSetData() {
    if (const auto model = Data().As<ViewModel>()) InitRescuePartner(model->RemainHp);
}

void PopupRescuePartnerView::InitRescuePartner(float remainHp) {
    const StageEventTemplateExt* day = StageManager::Instance().GetCurrentDayEvent();
    // Without a current day event, 0 is passed as the event id.
    _partnerList = DrawRescueOffers(ConstantTemplateManager::Template(), remainHp, day ? day->ID : 0, Random::Play());
    _cells.clear();
    const auto onPurchase = [this](const ViewData& key) { OnItemClick(*key.As<int>()); };
    // Keys run 0, 1, 2 in the order drawn, and must match the indices of `_partnerList`, because
    // OnItemClick and MarkBought look offers up by key.
    for (int key = 0; const RescuePartner& offer : _partnerList) {
        _cells.push_back(std::make_shared<ItemDetailsView::ViewModel>(onPurchase, key++, OfferViewModel::TYPE_PARTNER,
                                                                      offer.ConfigId, offer.Cost));
        _cells.back()->Hp = NewProperty(offer.Hp);
    }
    // The drawing gives the lowest keys to the offers near `RemainHp`, so without the shuffle
    // those would come first. Only the cells move; `_partnerList` has to stay in key order.
    ShuffleList(_cells);
    listPartnerView->SetItems(_cells);
}

void PopupRescuePartnerView::OnItemClick(int key) {
    const RescuePartner offer = At(_partnerList, key);
    Me& me = Me::Instance();
    // Checked before anything is given. A balance equal to the price is enough: with 50 owned and
    // a cost of 50, 50 < 50 is false and the purchase goes on.
    if (me.Player->currency->Value() < offer.Cost) {
        return UIManager::Instance().ShowToastLocalize("ui_toast_currency_rescue_not_enough");
    }
    me.AddCardItem(&RoleTemplateManager::Instance().Require(offer.ConfigId), 1, true);
    // The card has to be added before this, because marking ends in a refresh in which the cells
    // count the player's copies.
    MarkBought(key);
    me.AddResourceValue(PropertyResourceType::Currency, -offer.Cost);
    if (LOG.IsDebugEnabled()) LOG.DebugFormat("rescue partner[{0}] clicked.", key);
}

void PopupRescuePartnerView::MarkBought(int key) const {
    for (const auto& cell : _cells) {
        if (cell->ShopEventId == key) {
            cell->HavePurchased->SetValue(true);
            tween::To(*this, cell->Hp->Value(), 1, HEALING_SPEED, [hp = cell->Hp](float value) { hp->SetValue(value); })
                .SetSpeedBased()
                .SetEase(Ease::Linear)
                .SetUnscaled();
        } else if (cell->ItemConfigId == _partnerList[key].ConfigId) {
            // Reached by the other offers of the role just bought. If keys 0 and 2 offer the same
            // role, buying key 0 marks cell 0 as purchased and flags cell 2 here.
            cell->HaveCompose->SetValue(true);
        }
    }
    RefreshOffers();
}

/// The cells count the player's copies of their role again.
void PopupRescuePartnerView::RefreshOffers() const {
    // The value is written back unchanged, so a bought cell stays bought; the forced write is
    // there for those who listen to the property.
    for (const auto& cell : _cells) cell->HavePurchased->ForceValue(cell->HavePurchased->Value());
}

// Serves both the team button and its close button, so the flag alone decides which way it goes.
void PopupRescuePartnerView::ToggleCardPack() {
    _isCardPackOpened = !_isCardPackOpened;
    widget::SetPresent(cgCardPackView, _isCardPackOpened);
}

Task<> PopupRescuePartnerView::Leave() {
    // Taken before the close, so that the callback is still at hand afterwards.
    const auto model = Data().As<ViewModel>();
    cardPackView->UnBindCardInfoChange();
    co_await Close();
    if (model && model->CmdCallBack) model->CmdCallBack(PLAYER_LEFT);
}

}  // namespace hx

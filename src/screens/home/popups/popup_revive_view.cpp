/*
 * Offers to revive fallen cards for currency or for an advertisement, and passes the opener a yes
 * or no. The price is computed when the popup is initialised. Closing, paying and an
 * advertisement's result each claim `_isAnswered` before they act, so the opener hears one outcome
 * at most. Nothing is revived here; that is left to the opener's callback.
 */
#include "screens/home/popups/popup_revive_view.h"

#include "app/base/logging/log_manager.h"
#include "app/host/sdk_manager.h"
#include "app/host/sdk_wrapper.h"
#include "config/constant_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "player/extension_resources.h"
#include "player/me.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<PopupReviveView>();

int PriceOf(const CardInfo& card) {
    const std::vector<int>& prices = ConstantTemplateManager::Template().ReviveCeremonyCosts;
    // Qualities count from 1 and the list from 0, so quality 1 takes the first price. With three
    // prices, quality 4 has none: it is logged and adds nothing to the cost.
    if (card.quality >= 1 && card.quality <= std::ssize(prices)) return At(prices, card.quality - 1);
    LOG.Warn("ReviveCeremonyCosts length is less than card quality, use default value.");
    return 0;
}

}  // namespace

REGISTER_COMPONENT(PopupReviveView);

void PopupReviveView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("btnClose", btnClose)("btnUseFruit", btnUseFruit)("btnWatchAd", btnWatchAd)("txtCost", txtCost);
}

void PopupReviveView::Start() { layout::RebuildImmediate(*RectOf(txtCost->GetObject())->ParentRect()); }

void PopupReviveView::OnSetData() {
    const auto callback = Data().As<std::function<void(bool)>>();
    _callback = callback ? *callback : nullptr;
}

void PopupReviveView::OnInitStart() {
    btnClose->onClick.Connect(*this, &PopupReviveView::OnCloseClick);
    btnUseFruit->onClick.Connect(*this, &PopupReviveView::OnCostClick);
    btnWatchAd->onClick.Connect(*this, &PopupReviveView::OnReviveClick);
    SdkManager::Instance().callbackAdsResult.Connect(*this, &PopupReviveView::OnReviveRewardCallback);
    CalculateCost();
}

void PopupReviveView::CalculateCost() {
    _cost = 0;
    for (const CardPtr& card : *Me::Instance().GetCards()) {
        // Cards that still have health are free. Two fallen cards priced 10 and 20 cost 30
        // together, and with none fallen the cost is 0.
        if (card->currentHp <= 0) _cost += PriceOf(*card);
    }
    txtCost->SetText(Extension::SetResourceValue(_cost, PropertyResourceType::Currency));
    // A press that cannot be paid for is still taken, so that the refusal can say why.
    btnUseFruit->looksUnavailable = Extension::CannotAfford(_cost, PropertyResourceType::Currency);
}

void PopupReviveView::OnReviveClick() {
    LOG.Info("[Revive].PopupReviveView::OnReviveClicked");
    SdkWrapper::Instance().PlayAds("rewarded_revival_ad");
}

void PopupReviveView::OnReviveRewardCallback(bool isRewarded) {
    LOG.InfoFormat("[Revive].PopupReviveView::OnReviveRewardCallback: {0}", isRewarded);
    // Drops a result that arrives after the player has already paid or closed.
    if (std::exchange(_isAnswered, true)) return;
    Report(isRewarded);
    Close();
}

Task<> PopupReviveView::OnCostClick() {
    LOG.Info("[Revive].PopupReviveView::OnCostClicked");
    // The flag is claimed before the wait for closing, so a second press or an advertisement's
    // result in that time does nothing.
    if (std::exchange(_isAnswered, true)) co_return;
    co_await Close();
    // The balance is read after closing, and an amount equal to the cost is enough. A player who
    // is short is charged nothing, sees a message, and the opener hears false.
    const bool canPay = Me::Instance().Player->currency->Value() >= _cost;
    if (canPay) {
        Me::Instance().AddResourceValue(PropertyResourceType::Currency, -_cost);
    } else {
        UIManager::Instance().ShowToastLocalize("ui_toast_shop_cannot_purchase");
    }
    Report(canPay);
}

Task<> PopupReviveView::OnCloseClick() {
    LOG.Info("[Revive].PopupReviveView::OnCloseClicked");
    if (std::exchange(_isAnswered, true)) co_return;
    co_await Close();
    Report(false);
}

void PopupReviveView::Report(bool isRevived) const {
    if (_callback) _callback(isRevived);
}

}  // namespace hx

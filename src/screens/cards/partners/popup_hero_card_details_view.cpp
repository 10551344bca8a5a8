/*
 * Shows one partner and carries out what its buttons offer. OnSetData gives the card to the large
 * view, then SetDetailsView works out the offers and stores their terms in _superEvolutionCardId,
 * _sellPrice and _repatriateMessage, which the button handlers read later. A super evolution is
 * performed here and its popup only shows the result, whereas the other kind is handed on to a
 * popup along with the callback.
 */
#include "screens/cards/partners/popup_hero_card_details_view.h"

#include "app/base/game_define.h"
#include "app/language/language_tools.h"
#include "app/util/extension_text.h"
#include "config/battle/role_template.h"
#include "config/collection/item_template.h"
#include "engine/ui/controls/button.h"
#include "player/me.h"
#include "screens/cards/partners/evolution.h"
#include "screens/cards/partners/list_hero_item_view.h"
#include "screens/cards/partners/popup_hero_card_evolution_view.h"
#include "screens/cards/partners/popup_super_evolution_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/ui_manager.h"

namespace hx {

REGISTER_COMPONENT(PopupHeroCardDetailsView);

void PopupHeroCardDetailsView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("viewHeroDetails", viewHeroDetails)("btnOutSide", btnOutSide)("cost", _cost);
    fields("btnEvolution", btnEvolution)("btnRepatriate", btnRepatriate);
    fields.Action("Close", this, &PopupHeroCardDetailsView::Close);
}

void PopupHeroCardDetailsView::OnInitStart() {
    btnOutSide->onClick.Connect(*this, &PopupHeroCardDetailsView::Close);
    btnEvolution->onClick.Connect(*this, &PopupHeroCardDetailsView::OnEvolutionCardClick);
    btnRepatriate->onClick.Connect(*this, &PopupHeroCardDetailsView::OnClickRepatriate);
}

void PopupHeroCardDetailsView::OnShowDone() { viewHeroDetails->DrawPattern(); }

void PopupHeroCardDetailsView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    _card = model->HeroItemViewModel->Card();
    _onChanged = model->CmdCallBack;
    // With no select command, a tap on the card itself only closes its relic details.
    viewHeroDetails->SetData(ListHeroItemView::ViewModel(nullptr, _card));
    // Must follow SetData, which ends any earlier subscription and supplies the card that
    // BindEvent watches.
    viewHeroDetails->BindEvent();
    SetDetailsView(RoleTemplateManager::Instance().Require(_card->configId));
}

void PopupHeroCardDetailsView::SetDetailsView(const RoleTemplateExt& role) {
    int evolutionType = 0;
    int condition = 0;
    // This call also fills in evolutionType and condition, so it has to come before they are read
    // below.
    widget::SetShown(btnEvolution, Me::Instance().IsCardCanEvolution(_card, &role, evolutionType, condition));
    OfferRepatriation(role);
    _cost.Show(role);
    // Reset for each card, since a value above 0 is what sends the evolution button to
    // SuperEvolve.
    _superEvolutionCardId = 0;
    if (evolutionType == Me::EVOLUTION_SUPER) OfferSuperEvolution(role, condition);
}

// Only the first price counts. Without one the button is hidden, so the stored price and message
// can stay as they were.
void PopupHeroCardDetailsView::OfferRepatriation(const RoleTemplateExt& role) {
    widget::SetShown(btnRepatriate, !role.SellPrices.empty());
    if (role.SellPrices.empty()) return;
    _sellPrice = role.SellPrices.front().PriceNum;
    const auto& colors = GameDefine::PartnerJobLevelColor;
    // A level outside the table takes the nearest colour: -1 gets the first, and one past the end
    // gets the last.
    const char* color = colors[std::clamp<int>(role.JobLevel, 0, std::ssize(colors) - 1)];
    const int iconId = ItemTemplateManager::Instance().Require(role.SellPrices.front().ItemId).Id;
    _repatriateMessage = Extension::ReplaceChangeLine(LanguageTools::GetText(
        "ui_text_repatriate_confirm", {Format("<color={0}>{1}</color>", color, role.FullName()), ToText(_sellPrice),
                                       Format("<sprite name=\"{0}\">", iconId)}));
}

void PopupHeroCardDetailsView::OfferSuperEvolution(const RoleTemplateExt& role, int relicId) {
    _superEvolutionCardId = At(role.EvolutionTypes, 0);
    // The evolution depends on this relic, so taking it off withdraws the button at once; other
    // relics leave it alone.
    viewHeroDetails->CardDetailsCommand = [this, relicId](int takenOff) {
        if (takenOff == relicId) widget::SetShown(btnEvolution, false);
    };
}

Task<> PopupHeroCardDetailsView::OnEvolutionCardClick() {
    // Another card's evolution may have eaten this one while the popup was open; nothing is left to evolve.
    if (!Me::Instance().GetCard(_card->id, CardInfo::TYPE_PARTNER, false)) co_return co_await Close();
    if (_superEvolutionCardId > 0) co_return co_await SuperEvolve();
    co_await Close();
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupHeroCardEvolutionView>(
        PopupHeroCardEvolutionView::ViewModel(_onChanged, _card->id, _card->configId));
}

Task<> PopupHeroCardDetailsView::SuperEvolve() {
    viewHeroDetails->UnBindEvent();
    // The role is noted before EvolvePartner runs, because the card may carry the new one
    // afterwards.
    PopupSuperEvolutionView::Result result{.cardId = _card->id, .roleIdBefore = _card->configId};
    result.status = EvolvePartner(_card->id, _superEvolutionCardId, _onChanged);
    // On a refusal EvolvePartner has not called _onChanged, and the popup stays open.
    if (result.status == Me::EVOLUTION_REFUSED) co_return;
    co_await Close();
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupSuperEvolutionView>(result);
}

void PopupHeroCardDetailsView::OnClickRepatriate() {
    // Keeps a second tap from raising a second question; any answer but the positive one frees the
    // button again.
    btnRepatriate->SetInteractable(false);
    const DialogNotification question{LanguageTools::GetText("ui_title_dialog"), _repatriateMessage,
                                      LanguageTools::GetText("ui_button_repatriate"),
                                      LanguageTools::GetText("ui_button_cancel"), true};
    UIManager::Instance().ShowAlertDialog(
        question, [self = Ref<PopupHeroCardDetailsView>(this)](const DialogNotification& answer) {
            // The answer can come after this popup has gone, so the Ref is checked before anything
            // is touched.
            if (!self) return;
            if (answer.DialogResult == DialogNotification::BUTTON_POSITIVE) return self->Repatriate();
            self->btnRepatriate->SetInteractable(true);
        });
}

void PopupHeroCardDetailsView::Repatriate() {
    // Comes first, so that relics leaving the card during its removal do not redraw the slots of a
    // popup about to close.
    viewHeroDetails->UnBindEvent();
    // The price is paid only if the card was really removed. If it was not, no money is added, but
    // the callback still runs and the popup still closes.
    if (Me::Instance().RemoveCard(_card, true))
        Me::Instance().AddResourceValue(PropertyResourceType::Currency, _sellPrice);
    if (_onChanged) _onChanged();
    Close();
}

}  // namespace hx

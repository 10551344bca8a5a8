/*
 * Turns the evolution targets configured for a role into a list of tappable choices, and hands the
 * chosen one to the evolution popup. The view model's role decides what is listed, and its card id
 * finds the card again when a choice is tapped. The caller's callback travels on inside the
 * evolution popup's action, so closing this popup without a choice does not call it. Both ways out
 * go through ClosePanel, which refreshes the lineup bars after the close has finished.
 */
#include "screens/cards/partners/popup_hero_card_evolution_view.h"

#include "config/battle/role_template.h"
#include "engine/ui/controls/button.h"
#include "player/me.h"
#include "screens/cards/partners/evolution.h"
#include "screens/cards/partners/list_hero_item_view.h"
#include "screens/cards/partners/popup_evolution_view.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/ui_manager.h"

namespace hx {

REGISTER_COMPONENT(PopupHeroCardEvolutionView);

void PopupHeroCardEvolutionView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("viewList", viewList)("btnClose", btnClose);
}

void PopupHeroCardEvolutionView::OnInitStart() {
    btnClose->onClick.Connect(*this, &PopupHeroCardEvolutionView::OnClickClose);
}

void PopupHeroCardEvolutionView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    const auto choices = std::make_shared<ListHeroView::List>();
    for (const int target : RoleTemplateManager::Instance().Require(model->RoleId).EvolutionTypes) {
        const auto onTap = [this, target](const auto& /*choice*/) { Choose(target); };
        choices->Add(std::make_shared<ListHeroItemView::ViewModel>(onTap, target, model->RoleId));
    }
    viewList->SetItems(choices);
}

void PopupHeroCardEvolutionView::OnClickClose() {
    // While this tutorial step is running the button does nothing, so the player has to pick a
    // role.
    if (!TutorialManager::Instance().IsProcessingTutorialStep(TutorialStep::FirstEvoPartner)) ClosePanel();
}

void PopupHeroCardEvolutionView::Choose(int roleId) {
    const auto model = Data().As<ViewModel>();
    // The card may have been eaten by another card's evolution while this choice was open.
    const CardPtr card = Me::Instance().GetCard(model->Id, CardInfo::TYPE_PARTNER, false);
    if (!card) {
        ClosePanel();
        return;
    }
    const PopupEvolutionView::DataView evolution{
        .fromConfigId = card->configId,
        .evolutionToConfigId = roleId,
        .id = model->Id,
        .onEvolutionAction = [model, roleId] { EvolvePartner(model->Id, roleId, model->CmdCallBack); },
    };
    // The close is not awaited, and the action above captures the model instead of this view, so
    // it does not need the popup to stay alive.
    ClosePanel();
    UIManager::Instance().CreateAndShowPanelAsync<PopupEvolutionView>(evolution);
}

Task<> PopupHeroCardEvolutionView::ClosePanel() {
    co_await Close();
    RefreshLineupBars();
}

}  // namespace hx

/*
 * Leads the player from the questionnaire to its reward, steered by one number saved with the
 * player. A finished survey moves it to REWARD_DUE, and claiming moves it on to REWARD_CLAIMED;
 * the buttons and marks are redrawn from it. The amounts come from the constant template, whose
 * rows are read by position.
 */
#include "screens/home/popups/popup_survey_reward_view.h"

#include "app/base/logging/log_manager.h"
#include "app/gm_manager.h"
#include "app/host/sdk_manager.h"
#include "app/host/sdk_wrapper.h"
#include "config/constant_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "screens/home/popups/popup_drop_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<PopupSurveyRewardView>();

/// Values of `PlayerInfo::isSurveyRewardState`.
constexpr int REWARD_CLAIMED = 1;
constexpr int REWARD_DUE = 2;

// Positions in the reward table, not item ids, so the table must list energy first and coins
// second.
constexpr size_t ENERGY_ROW = 0;
constexpr size_t COIN_ROW = 1;

int State() { return Me::Instance().Player->isSurveyRewardState; }

void SaveState(int state) {
    Me::Instance().Player->isSurveyRewardState = state;
    Me::Instance().Save();
}

const auto& Rewards() { return ConstantTemplateManager::Template().QuestionnaireRewardss; }

// A missing row counts as 0, so a table with energy alone shows "x0" for the coins and adds none.
int RewardAmount(size_t row) { return row < Rewards().size() ? Rewards()[row].Num : 0; }

std::string SurveyLanguage() {
    switch (Me::Instance().Language) {
        case LanguageType::Chinese: return "ZH-CN";
        case LanguageType::ChineseTraditional: return "ZH-TW";
        case LanguageType::Korean: return "KO";
        default: return "EN";
    }
}

}  // namespace

REGISTER_COMPONENT(PopupSurveyRewardView);

void PopupSurveyRewardView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("btnClose", btnClose)("btnMask", btnMask)("btnGoSurvey", btnGoSurvey)("btnGetReward", btnGetReward);
    fields("txtEnergyNum", txtEnergyNum)("txtGoldNum", txtGoldNum);
    fields("objEnergyGetMask", objEnergyGetMask)("objGoldGetMask", objGoldGetMask);
}

void PopupSurveyRewardView::OnInitStart() {
    BindItems();
    ShowButtons();
    btnClose->onClick.Connect(*this, &PopupSurveyRewardView::Close);
    btnMask->onClick.Connect(*this, &PopupSurveyRewardView::Close);
    btnGoSurvey->onClick.Connect(*this, &PopupSurveyRewardView::OnQuestionnaireSurveyClicked);
    btnGetReward->onClick.Connect(*this, &PopupSurveyRewardView::OnGetRewardClicked);
    SdkManager::Instance().callbackSurveyResult.Connect(*this, &PopupSurveyRewardView::OnSurveyRewardCallback);
}

// Runs again after a claim to put up the marks. With an empty table both marks are off and the
// texts keep what they had.
void PopupSurveyRewardView::BindItems() {
    const bool isReceived = !Rewards().empty() && State() == REWARD_CLAIMED;
    objEnergyGetMask->SetActive(isReceived);
    objGoldGetMask->SetActive(isReceived);
    if (Rewards().empty()) return;
    txtEnergyNum->SetText(Format("x{0}", RewardAmount(ENERGY_ROW)));
    txtGoldNum->SetText(Format("x{0}", RewardAmount(COIN_ROW)));
}

// The due state is the highest value, so a player who has already claimed sees the survey button
// again.
void PopupSurveyRewardView::ShowButtons() {
    btnGoSurvey->GetObject().SetActive(State() < REWARD_DUE);
    btnGetReward->GetObject().SetActive(State() >= REWARD_DUE);
}

void PopupSurveyRewardView::OnQuestionnaireSurveyClicked() {
    LOG.Info("PopupSurveyRewardView::OnQuestionnaireSurveyClicked");
    // With the GM tools enabled the reward falls due at once, and the survey still opens.
    if (GMManager::Instance().IsEnable()) OnCompleteSurvey();
    SdkWrapper::Instance().QuestionnaireSurvey(SurveyLanguage());
}

// The result's text is only logged; its arrival is what counts.
void PopupSurveyRewardView::OnSurveyRewardCallback(const std::string& result) {
    LOG.InfoFormat("[SURVEY].PopupSurveyRewardView::OnSurveyRewardCallback: {0}", result);
    OnCompleteSurvey();
}

void PopupSurveyRewardView::OnCompleteSurvey() {
    // A claimed reward must not become due again, or it could be paid twice.
    if (State() == REWARD_CLAIMED) {
        Close();
        return;
    }
    SaveState(REWARD_DUE);
    ShowButtons();
}

Task<> PopupSurveyRewardView::OnGetRewardClicked() {
    // The flag is never cleared, so one popup claims at most once, however often the button is
    // tapped while the gifts are loading. An empty table returns before setting it.
    if (Rewards().empty() || std::exchange(_isClaiming, true)) co_return;
    PopupDropView::ViewModel gifts;
    gifts.IsShowReport = false;
    for (const auto& reward : Rewards()) gifts.DropItems.push_back({.itemId = reward.ItemID, .count = reward.Num});
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupDropView>(std::move(gifts));
    if (State() == REWARD_CLAIMED) co_return;  // by a second copy of this popup

    // Saved before paying, so that another copy of this popup finds the claim at its own check.
    SaveState(REWARD_CLAIMED);
    Me::Instance().AddResourceValue(PropertyResourceType::EnergySupply, RewardAmount(ENERGY_ROW));
    Me::Instance().AddResourceValue(PropertyResourceType::Coin, RewardAmount(COIN_ROW));
    // The payment stands even if the popup has gone meanwhile; only the redrawing needs it.
    if (IsDestroyed()) co_return;
    ShowButtons();
    BindItems();
}

}  // namespace hx

/*
 * Shows a journey's result and leads back home. OnSetData copies the data, and OnShowStart fills
 * the figure, stage, equipment and coins from that copy and then starts the timed parts.
 * PlayShowAnimation waits for the timeline and then sets the figure looping, while PopEquipmentIn
 * brings in the cells one after another. The day-life widget is hidden meanwhile, and OnHideDone
 * gives it back its earlier visibility.
 */
#include "battle/hud/popups/settlement_view.h"

#include "app/base/logging/log_manager.h"
#include "app/language/language_tools.h"
#include "battle/hud/popups/battle_report_view.h"
#include "battle/hud/popups/go_home.h"
#include "config/journey/stage_template.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/animation/tween_animation.h"
#include "engine/core/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/waits.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/records/equipment_info.h"
#include "ui/framework/ui_animator.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_utils.h"
#include "ui/framework/widgets/day_life_behaviour.h"

namespace hx {

namespace {

const ILog& LOG = LogManager::GetLogger<SettlementView>();

/// What differs between the screen of a won journey and that of a lost one.
struct Outcome {
    /// The name of both the figure's skin and its first clip.
    std::string_view figure;
    std::string_view figureLoop;
    std::string_view timeline;
    Color stageColor;
};

// The strings are looked up by name, so they have to match the skins and clips of the skeleton and
// the timelines of the animator.
constexpr Outcome WON{"shengli", "shenglixunhuan", "showWin", {1, 226 / 255.f, 82 / 255.f, 1}};
constexpr Outcome LOST{"shibai", "shibaixunhuan", "showFail", {170 / 255.f, 242 / 255.f, 1, 1}};

constexpr float COIN_WAIT_SECONDS = 0.5f;
constexpr float COIN_COUNT_SECONDS = 0.5f;
constexpr float EQUIPMENT_WAIT_SECONDS = 0.3f;
constexpr float EQUIPMENT_STEP_SECONDS = 0.1f;

const Outcome& OutcomeOf(const SettlementData& data) { return data.isWin ? WON : LOST; }

}  // namespace

REGISTER_COMPONENT(SettlementView);

void SettlementView::Describe(Fields& fields) {
    fields("skeleton", skeleton)("textCoin", textCoin)("textCurrency", textCurrency)("textAdd", textAdd);
    fields("textStage", textStage)("textSurviveDays", textSurviveDays);
    fields("btnBack2Home", btnBack2Home)("btnReport", btnReport);
    fields("itemEquipTemplate", itemEquipTemplate)("content", content)("noEquip", noEquip);
    fields("winLight", winLight)("winText", winText)("loseText", loseText)("showPanel", showPanel)("icons", _icons);
}

void SettlementView::OnSetData() {
    // Data of another type, or none, leaves the former copy in place.
    if (const auto data = Data().As<SettlementData>()) _data = *data;
}

void SettlementView::OnInitStart() {
    btnBack2Home->onClick.Connect(*this, &SettlementView::OnGoBackHome);
    btnReport->onClick.Connect(*this, &SettlementView::OnPopupDialogBattleReport);
    // The panel stays at zero size until DoShow plays it forward.
    showPanel->GetTransform().SetLocalScale(VEC_ZERO);
}

void SettlementView::OnShowStart() {
    ShowOutcome();
    ShowStage();
    ShowEquipment();
    PlayAddCoinAnim();
    HideNight();
    // This comes after ShowEquipment, whose cells it pops in, and after ShowOutcome, whose first
    // clip it later replaces. It is not awaited, so the showing goes on meanwhile.
    PlayShowAnimation();
}

Task<> SettlementView::DoShow() {
    showPanel->PlayForward();
    return UIPanel::DoShow();
}

Task<> SettlementView::DoHide() {
    showPanel->PlayBackwards();
    return UIPanel::DoHide();
}

void SettlementView::OnHideDone() {
    // The widget gets back the state that HideNight found, so one that was already hidden stays
    // hidden.
    if (_dayLife) _dayLife->SetVisibility(_dayLifeIsShow);
}

void SettlementView::ShowOutcome() {
    winLight->SetActive(_data.isWin);
    winText->SetActive(_data.isWin);
    loseText->SetActive(!_data.isWin);
    if (!_data.isWin) {
        const std::string day = std::to_string(_data.surviveDays);
        textSurviveDays->SetText(LanguageTools::GetText("ui_text_settle_lose_hint", {day}));
    }
    const std::string_view figure = OutcomeOf(_data).figure;
    skeleton->GetSkeleton().SetSkin(figure);
    // The pose is reset after the change of skin and before the clip, so that the clip starts from
    // the new skin's setup pose.
    skeleton->GetSkeleton().SetToSetupPose();
    skeleton->Tracks().Play(0, figure, false);
}

void SettlementView::ShowStage() {
    const StageTemplateExt* stage = StageTemplateManager::Instance().Get(_data.curStage);
    // An unknown stage or one without a name leaves the text empty, with no lookup of a
    // translation.
    textStage->SetText(stage && !stage->Name.empty() ? LanguageTools::GetText(stage->Name) : "");
    textStage->SetColor(OutcomeOf(_data).stageColor);
    // Difficulty 0 has no icon, so the list is shifted by one: difficulty 1 shows icon 0, and 3
    // shows icon 2.
    if (_data.curDiff != 0) At(_icons, _data.curDiff - 1)->SetActive(true);
}

void SettlementView::ShowEquipment() {
    noEquip->SetActive(_data.equipments.empty());
    for (const EquipmentPtr& equipment : _data.equipments) {
        GameObject& cell = *itemEquipTemplate->Clone(content);
        // The clone is switched on explicitly, so the template itself can stay hidden.
        cell.SetActive(true);
        cell.GetComponent<UIElement>()->SetData(equipment);
        // The cell stays at zero size until PopEquipmentIn plays its clip.
        cell.GetTransform().SetLocalScale(VEC_ZERO);
    }
}

void SettlementView::PlayAddCoinAnim() {
    LOG.InfoFormat("currency:{0}", _data.currency);
    textCoin->SetText(std::to_string(_data.coin));
    textCurrency->SetText(std::to_string(_data.currency));
    textAdd->SetText(Format("+{0}", _data.currency));
    // With 1200 coins and a currency of 300, the count runs from 1200 to 1500 beside a "+300".
    UIUtils::PlayAddCoinAnim(*this, textCoin, textAdd, textCurrency, _data.coin, _data.coin + _data.currency,
                             _data.currency, COIN_COUNT_SECONDS, COIN_WAIT_SECONDS);
}

void SettlementView::HideNight() {
    _dayLife = UIManager::Instance().GetDayLifeBehaviour();
    // Without a widget this is false, and OnHideDone then has nothing to restore.
    _dayLifeIsShow = _dayLife && _dayLife->Visibility();
    if (_dayLifeIsShow) _dayLife->SetVisibility(false);
}

Task<> SettlementView::PlayShowAnimation() {
    // The animator returns the timeline's length, which sets the wait below.
    const float seconds = uiAnimator->Play(OutcomeOf(_data).timeline);
    PopEquipmentIn();
    co_await Wait(seconds);
    // The view may have been destroyed during the wait, so this is checked before the skeleton is
    // touched. The loop takes over track 0 from the first clip.
    if (!IsDestroyed()) skeleton->Tracks().Play(0, OutcomeOf(_data).figureLoop, true);
}

Routine SettlementView::PopEquipmentIn() {
    co_await Wait(EQUIPMENT_WAIT_SECONDS);
    for (const Ref<Transform>& cell : content->Children()) {
        // The pause comes before each cell, so the first pops in after 0.4 seconds and the fifth
        // after 0.8.
        co_await Wait(EQUIPMENT_STEP_SECONDS);
        cell->GetObject().GetComponent<ClipPlayer>()->Play();
    }
}

Task<> SettlementView::OnGoBackHome() {
    // A second press while the view closes must not load the home scene twice.
    if (IsClosing()) co_return;
    co_await Close();
    // The screen has to be covered before the scene changes. The stage from SetStage may be null,
    // and then only the loading screen is raised.
    co_await CoverBattleScene(_stage);
    LoadHomeScene();
}

void SettlementView::OnPopupDialogBattleReport() const {
    // The report shares this ledger in a new ViewModel. It throws without one, so the settlement's
    // data has to carry the statistics.
    UIManager::Instance().CreateAndShowPanelAsync<BattleReportView>(BattleReportView::ViewModel{_data.statistics});
}

}  // namespace hx

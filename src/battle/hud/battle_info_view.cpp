/*
 * Sets up the fight's HUD and ties it to the battle's world. OnInitStart takes the linked world,
 * registers the view as the fight's BattleHud and hands the same world to the main body and the HP
 * bars; OnCleanUp withdraws the link. Calls that arrive through BattleHud are passed on to
 * BattleMain, so they need that setup to have run. Pausing stops the time first and then opens the
 * suspend panel, which answers with a number.
 */
#include "battle/hud/battle_info_view.h"

#include "app/audio/audio_player_manager.h"
#include "app/events/battle_events.h"
#include "battle/base/battle_world.h"
#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/time_system.h"
#include "battle/hud/bars/hp_bar_view.h"
#include "battle/hud/battle_main.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/hud/day_life_widget.h"
#include "battle/hud/popups/suspend_view.h"
#include "battle/hud/widgets/count_down_behaviour.h"
#include "config/journey/event_type_template.h"
#include "config/journey/stage_event_template.h"
#include "engine/assets/prefab.h"
#include "engine/core/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/button.h"
#include "player/me.h"
#include "player/records/stage_info.h"
#include "player/stage_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/hp_warning_behaviour.h"

namespace hx {

REGISTER_COMPONENT(BattleInfoView);

void BattleInfoView::Describe(Fields& fields) {
    fields("btnPause", btnPause)("hpBarViewParent", hpBarViewParent)("hpBarViewTemplate", hpBarViewTemplate);
    fields("battleMainParent", battleMainParent)("battleMainTemplate", battleMainTemplate)("hpWarning", hpWarning);
}

void BattleInfoView::OnInitStart() {
    // Comes before everything else here, since the link, the child views and the subscription all
    // go through this world.
    _world = WorldRef(BattleWorldLink::Linked());
    _world->Held<BattleHudLink>().hud = Ref<BattleHud>(this);
    battleMain = battleMainTemplate->Instantiate(battleMainParent)->GetComponent<BattleMain>();
    battleMain->SetWorld(*_world);
    hpBarViewTemplate->Instantiate(hpBarViewParent)->GetComponent<HPBarView>()->SetWorld(*_world);
    btnPause->onClick.Connect(*this, &BattleInfoView::OnClickPause);
    if (const Ref<BattleStage>& scene = _world->Held<BattleStageLink>().stage) {
        scene->Subscribe<BattleEventStateHideBattleUI>(this, [this](auto) { OnHideBattleUI(); });
    }
}

// Lends the warning object to the UI manager while the panel is shown; OnHideStart takes it back.
void BattleInfoView::OnShowStart() { UIManager::Instance().SetHpWarningObj(hpWarning); }

void BattleInfoView::OnShowDone() {
    const StagePtr stage = Me::Instance().GetCurStage();
    if (stage && stage->IsTutorialStage()) HidePauseButton();

    const StageEventTemplateExt* day = StageManager::Instance().GetCurrentDayEvent();
    // On a day without an event, or with a default one, the music that is playing goes on. The
    // same holds for a type that has no entry in the table.
    if (!day || day->BattleEventType == BattleEventType::Default) return;
    if (const auto* kind = EventTypeTemplateManager::Instance().GetByBattleType(day->BattleEventType)) {
        AudioPlayerManager::Instance().PlayBackGroundMusic(kind->BackgroundMusic);
    }
}

void BattleInfoView::OnHideStart() { UIManager::Instance().ClearHpWarningObj(); }

void BattleInfoView::OnCleanUp() {
    // A HUD that opened for the next day has taken the link already.
    if (_world && _world->Held<BattleHudLink>().hud.Get() == this) _world->Held<BattleHudLink>() = {};
}

void BattleInfoView::HidePauseButton() { btnPause->GetObject().SetActive(false); }

void BattleInfoView::PlayTreasureBoxAnimation() { battleMain->PlayTreasureBoxAnimation(); }

bool BattleInfoView::HasExpAnimationToPlay() const { return battleMain->HasExpAnimationToPlay(); }

void BattleInfoView::CloseBag() { battleMain->CloseBag(); }

void BattleInfoView::PlayToNight() {
    battleMain->dayLifeWidget->PlayToNight();
    battleMain->bigCountDown->PlayToNight();
}

Ref<Transform> BattleInfoView::UnitPosHintParent() const { return battleMain->unitPosHintParent; }

bool BattleInfoView::CanPause() const {
    // Pausing is a flag, not a count: of two that paused at once, the first to end would resume under the other.
    if (BattlePhase::Current().isPlayingBossComing || BattleMain::IsLockUpdateExp) return false;
    // The flag covers the time in which the panel is still being created, and the lookup the time
    // in which it exists.
    if (_isOpeningPause || UIManager::Instance().TryGet<SuspendView>()) return false;
    return BattlePhase::Current().stateType == BattleStateType::Prepare ||
           BattlePhase::Current().stateType == BattleStateType::Battling;
}

Task<> BattleInfoView::OnClickPause() {
    if (!CanPause()) co_return;
    // Stops the time before the panel is awaited, so the fight does not run on while it loads.
    TimeSystem::Pause();
    // The callback can come after this view is gone, so it holds a Ref and tests it instead of
    // using a bare pointer.
    const SuspendView::ViewModel model(*_world, [self = Ref<BattleInfoView>(this)](int op) {
        if (self) self->OnSuspendCallback(op);
    });
    // Set before the await: a second click during the load then fails in CanPause and opens no
    // second panel.
    _isOpeningPause = true;
    co_await UIManager::Instance().CreateAndShowPanelAsync<SuspendView>(model);
    _isOpeningPause = false;
}

void BattleInfoView::OnSuspendCallback(int op) {
    // A negative answer such as -1 closes the whole HUD; 0 and above return to the fight.
    if (op < 0) {
        Close();
    } else {
        btnPause->SetEnabled(true);
    }
}

void BattleInfoView::OnHideBattleUI() {
    UIManager::Instance().HideHpWarning();
    HidePauseButton();
}

}  // namespace hx

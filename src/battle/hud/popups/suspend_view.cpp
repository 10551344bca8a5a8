/*
 * Runs the pause menu of a fight or a lineup. OnSetData takes the world from the view model and
 * fills the two skill lists, from the live hero while the battle is on and from the saved hero
 * otherwise. OnInitStart then wires the buttons and reads the same world, so the data must be set
 * before it runs. The menu is left in two ways: continuing resumes the clock and closes, while
 * going home asks first, then closes, cleans up the stage and loads the home scene.
 */
#include "battle/hud/popups/suspend_view.h"

#include <algorithm>

#include "app/base/assets/asset_loader.h"
#include "app/base/logging/log_manager.h"
#include "app/gm_manager.h"
#include "app/language/language_tools.h"
#include "battle/data/records/battle_phase.h"
#include "battle/flow/time_system.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/hud/popups/battle_report_view.h"
#include "battle/hud/popups/go_home.h"
#include "battle/hud/popups/popup_volume_setting_view.h"
#include "config/battle/skill_template.h"
#include "engine/animation/tween_animation.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/ecs/world.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/records/battle_result.h"
#include "player/records/battle_statistics.h"
#include "player/records/card_info.h"
#include "player/records/player_info.h"
#include "ui/cells/list_hero_skill_item_view.h"
#include "ui/framework/text/ui_text_tips.h"
#include "ui/framework/ui_manager.h"

namespace hx {

namespace {

const ILog& LOG = LogManager::GetLogger<SuspendView>();

/// With empty slots shown, the skills are made up to this many.
constexpr size_t SKILL_SLOTS = 5;
// Used when a clicked cell gives no positive offset of its own.
constexpr float DEFAULT_TIPS_OFFSET = 65;

// Expects a real skill id. The 0 that marks an empty slot is turned away in OnRandomItemClick
// before it gets here.
SkillTemplateExt& SkillOf(int uniqueId) { return SkillTemplateManager::Instance().Require(uniqueId); }

// The level of the first saved skill with this id stands for the number of times it was taken. A
// passive that the hero's own list does not hold counts as 1.
int TimesTaken(const CardInfo& hero, int passiveId) {
    for (const SkillPtr& skill : hero.SkillsOrNone()) {
        if (skill->configId == passiveId) return skill->level;
    }
    return 1;
}

}  // namespace

REGISTER_COMPONENT(SuspendView);

void SuspendView::Describe(Fields& fields) {
    fields("btnHome", btnHome)("btnReport", btnReport)("btnVolume", btnVolume)("btnContinue", btnContinue);
    fields("btnMask", btnMask)("listSkillView", listSkillView)("listSkillPassiveView", listSkillPassiveView);
    fields("cgSkillIntroView", cgSkillIntroView)("txtSkillName", txtSkillName);
    fields("txtSkillDescription", txtSkillDescription)("btnPopupOutside", btnPopupOutside);
    fields("animContainer", animContainer)("animCloseButton", animCloseButton);
    fields("objAudioOn", objAudioOn)("objAudioOff", objAudioOff);
    fields("debugAddSkillParent", debugAddSkillParent)("tipsComponent", tipsComponent);
}

// Both parts start at zero scale, so that neither is seen before DoShow plays the tweens.
void SuspendView::Awake() {
    animContainer->GetTransform().SetLocalScale(VEC_ZERO);
    animCloseButton->GetTransform().SetLocalScale(VEC_ZERO);
}

void SuspendView::OnSetData() {
    const std::shared_ptr<ViewModel> model = Data().As<ViewModel>();
    // Later methods use the world without checking it, so a menu without its model is refused
    // here.
    if (!model) throw Error("The pause menu opens with the fight that it pauses");
    // Kept before Refresh, which reads the battle phase through it.
    _world = model->world;
    Refresh();
}

void SuspendView::OnInitStart() {
    // Both conditions must hold: with GM enabled, a menu opened over a running fight still goes
    // without the panel.
    if (GMManager::Instance().IsEnable() && _world->Held<BattlePhase>().stateType == BattleStateType::Prepare) {
        Loader().LoadTemplateSync(DEBUG_ADD_SKILL_LOCATION, debugAddSkillParent);
    }
    const PlayerInfo& player = *Me::Instance().Player;
    // One icon stands for two settings and shows "on" if either is: with isAudioOn false and
    // isMusicOn true, objAudioOn is active.
    OnAudioStateChange(player.isAudioOn || player.isMusicOn);
    btnVolume->onClick.Connect(*this, &SuspendView::OnAudioClick);
    btnContinue->onClick.Connect(*this, &SuspendView::OnClickContinue);
    // A click on the mask continues the fight, just as the button does.
    btnMask->onClick.Connect(*this, &SuspendView::OnClickContinue);
    btnHome->onClick.Connect(*this, &SuspendView::OnClickBackHome);
    btnReport->onClick.Connect(*this, &SuspendView::OnPopupBattleReport);
    if (btnPopupOutside) btnPopupOutside->onClick.Connect(*this, &SuspendView::OnPopupOutside);
    // The explanation starts hidden, whatever state the prefab was saved in.
    OnPopupSkillIntroView(false);
}

// Starts the tweens without waiting for them; the returned task is the base panel's own.
Task<> SuspendView::DoShow() {
    animContainer->PlayForward();
    animCloseButton->PlayForward();
    return UIPanel::DoShow();
}

Task<> SuspendView::DoHide() {
    animCloseButton->PlayBackwards();
    animContainer->PlayBackwards();
    return UIPanel::DoHide();
}

// Both lists are replaced by new ones before they are filled, so calling Refresh again does not
// double the entries. Refresh passes false, so it adds no empty slots.
void SuspendView::InitSkillView(bool isShowEmptySlot) {
    listSkillView->SetItems(std::make_shared<ListHeroSkillView::List>());
    listSkillPassiveView->SetItems(std::make_shared<ListHeroSkillView::List>());
    if (_world->Held<BattlePhase>().stateType == BattleStateType::Battling) {
        ListBattleSkills();
    } else {
        ListSavedSkills(isShowEmptySlot);
    }
}

void SuspendView::ListBattleSkills() {
    const auto& hero = Data().As<ViewModel>()->world->Held<BattleStageHudLink>().hud->Result().playerActor;
    // Without a hero both lists stay empty, as InitSkillView has just cleared them.
    if (!hero) return;
    for (const int uniqueId : hero->actor.initiaiveSkills) {
        // Attack skills are left out of both lists. The count of 1 has no effect here, since
        // AddSkillItem uses it for passives only.
        if (!SkillOf(uniqueId).GetData().IsAttack()) AddSkillItem(uniqueId, false, 1);
    }
    for (const SkillItem& passive : hero->actor.passiveSkills) {
        if (!SkillOf(passive.uniqueId).GetData().IsAttack()) AddSkillItem(passive.uniqueId, true, passive.level);
    }
}

// The saved skills come as one list of ids, so the template decides which are shown and which of
// them are passive.
void SuspendView::ListSavedSkills(bool isShowEmptySlot) {
    const CardPtr hero = Me::Instance().GetPlayerHero();
    const std::vector<int> uniqueIds = Me::Instance().Player->GetPlayerAllSkills(hero->GetSkills());
    for (const int uniqueId : uniqueIds) {
        const SkillTemplateExt& skill = SkillOf(uniqueId);
        if (skill.SkillType != SkillType::Skill) continue;
        const bool isPassive = skill.SkillSpellType == SkillSpellType::Passive;
        AddSkillItem(uniqueId, isPassive, isPassive ? TimesTaken(*hero, uniqueId) : 1);
    }
    if (!isShowEmptySlot) return;
    // Filling starts at the number of ids found, passives included: 3 ids add two empty slots, and
    // 5 or more add none.
    for (size_t slot = uniqueIds.size(); slot < SKILL_SLOTS; ++slot) AddSkillItem(0, false, 1);
}

// Makes one cell and puts it in the list of its kind. An active entry with id 0 becomes an empty
// slot. The click callback holds a plain pointer to this view, so the cells must not call it once
// the view is gone.
void SuspendView::AddSkillItem(int configId, bool isPassiveSkill, int count) {
    const auto explain = [this](ListHeroSkillItemView::CallbackData cell) {
        OnRandomItemClick(cell.ConfigId, cell.Position, cell.FixedPos);
    };
    const auto item = std::make_shared<ListHeroSkillItemView::ViewModel>(explain, configId);
    if (isPassiveSkill) {
        item->Count = std::max(count, 1);  // the equipment's passives have level 0
        listSkillPassiveView->Items()->Add(item);
    } else {
        item->IsEmptySlot = configId == 0;
        listSkillView->Items()->Add(item);
    }
}

void SuspendView::OnRandomItemClick(int configId, Vec3 position, float fixedPos) {
    // An empty slot carries id 0 and has no template to explain.
    if (configId <= 0) return;
    const SkillTemplateExt& skill = SkillOf(configId);
    if (txtSkillName) txtSkillName->SetText(skill.Title());
    if (txtSkillDescription) txtSkillDescription->SetText(skill.Description());
    OnPopupSkillIntroView(true);
    if (tipsComponent) {
        // A cell's offset of 80 is used as it is, while 0 or less becomes 65.
        tipsComponent->OnClickSkillTips(skill.Title(), skill.Description(), position, UITextTips::TipsPosition::Up,
                                        fixedPos > 0 ? fixedPos : DEFAULT_TIPS_OFFSET);
    }
    if (LOG.IsDebugEnabled()) LOG.DebugFormat("技能[{0}]被点击", configId);
}

// The three settings change together: with alpha alone, the invisible panel would still catch the
// clicks meant for what lies beneath.
void SuspendView::OnPopupSkillIntroView(bool isShow) {
    if (!cgSkillIntroView) return;
    cgSkillIntroView->SetAlpha(isShow ? 1 : 0);
    cgSkillIntroView->SetInteractable(isShow);
    cgSkillIntroView->SetBlocksRaycasts(isShow);
}

// The callback runs first, before this menu resumes the clock, and closing comes last. IsClosing
// keeps a second click from resuming the clock again.
void SuspendView::OnClickContinue() {
    if (IsClosing()) return;  // by now the clock may have been stopped by someone else
    if (const auto model = Data().As<ViewModel>(); model && model->CmdCallBack) model->CmdCallBack(0);
    _world->Held<BattleClockRequests>().ResumePause();
    Close();
}

void SuspendView::OnAudioClick() {
    // The volume popup may still report after this menu is gone, so the callback holds a Ref and
    // checks it.
    const std::function<void(bool)> showState = [self = Ref<SuspendView>(this)](bool isOn) {
        if (self) self->OnAudioStateChange(isOn);
    };
    UIManager::Instance().CreateAndShowPanelAsync<PopupVolumeSettingView>(showState);
}

void SuspendView::OnAudioStateChange(bool isOn) {
    objAudioOn->SetActive(isOn);
    objAudioOff->SetActive(!isOn);
}

void SuspendView::OnPopupBattleReport() const {
    const BattleReportView::ViewModel report{_world->Held<BattleStatisticsLink>().statistics};
    UIManager::Instance().CreateAndShowPanelAsync<BattleReportView>(report);
}

void SuspendView::OnClickBackHome() {
    // Disabled until the question is answered, so that a second click cannot open a second dialog.
    btnHome->SetInteractable(false);
    const DialogNotification question{.Title = LanguageTools::GetText("ui_label_title_return_home"),
                                      .Message = LanguageTools::GetText("ui_text_confirm_return_home"),
                                      .Confirm = LanguageTools::GetText("ui_button_confirm"),
                                      .Cancel = LanguageTools::GetText("ui_button_cancel"),
                                      .CanCloseByOutSide = true};
    UIManager::Instance().ShowAlertDialog(question, [self = Ref<SuspendView>(this)](const DialogNotification& answer) {
        if (!self) return;
        if (answer.DialogResult == DialogNotification::BUTTON_POSITIVE) {
            // The button stays disabled on this path, because the menu is on its way out.
            self->CloseAndGoHome();
        } else {
            self->btnHome->SetInteractable(true);
        }
    });
}

Task<> SuspendView::CloseAndGoHome() {
    // The stage is fetched before closing, so that nothing after the wait depends on this view's
    // data.
    const Ref<BattleStageHud> stage = Data().As<ViewModel>()->world->Held<BattleStageHudLink>().hud;
    co_await Close();
    co_await OnBackHome(stage);
}

// Static, so it can run without an open menu. The order matters: the battle data is cleared only
// after the wait for the cover, and before the home scene is loaded.
Task<> SuspendView::OnBackHome(Ref<BattleStageHud> stage) {
    stage->CleanEcs();
    co_await CoverBattleScene(stage);
    Me::Instance().ClearAllBattleData();
    LoadHomeScene();
}

}  // namespace hx

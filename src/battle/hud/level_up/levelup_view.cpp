/*
 * Fills the cards and the held skills from the hero's record, then waits for one pick. A pick is
 * written to the record and to the running fight at once, and only then does the fly timeline
 * play. The timeline calls back to update the icon where the card lands, and its end closes the
 * view. Destroying the view is what lifts the experience lock and the pause, so that holds for
 * every way of closing it.
 */
#include "battle/hud/level_up/levelup_view.h"

#include <algorithm>
#include <utility>

#include "app/base/logging/log_manager.h"
#include "app/events/battle_events.h"
#include "app/language/language_tools.h"
#include "battle/data/battle_stage.h"
#include "battle/data/ecs_helper.h"
#include "battle/flow/commands/command_system.h"
#include "battle/flow/time_system.h"
#include "battle/hud/aiming/battle_skill_icon.h"
#include "battle/hud/battle_info_view.h"
#include "battle/hud/battle_main.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/hud/level_up/battle_passive_skill_icon.h"
#include "battle/hud/level_up/levelup_select_skill_item.h"
#include "battle/hud/level_up/skill_offer.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "config/battle/skill_template.h"
#include "engine/animation/timeline.h"
#include "engine/assets/prefab.h"
#include "engine/core/fields.h"
#include "engine/ecs/world.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/records/battle_result.h"
#include "ui/framework/text/ui_text_tips.h"
#include "ui/framework/ui_animator.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_utils.h"

namespace hx {

namespace {

const ILog& LOG = LogManager::GetLogger<LevelupView>();

BattleActor& HeroActor(const World& world) {
    const auto& hero = world.Held<BattleStageHudLink>().hud->Result().playerActor;
    // The result has no player actor in some fights; failing here gives a clear message instead of
    // a null access further on.
    if (!hero) throw Error("A level-up needs a fight with a hero");
    return hero->actor;
}

SkillTemplateExt& SkillOf(int uniqueId) { return SkillTemplateManager::Instance().Require(uniqueId); }

}  // namespace

REGISTER_COMPONENT(LevelupView);

void LevelupView::Describe(Fields& fields) {
    fields("goHasSkillToSelect", goHasSkillToSelect)("goNoSkillToSelect", goNoSkillToSelect);
    fields("passivesParent", passivesParent)("passiveItem", passiveItem)("passiveSkillScroll", passiveSkillScroll);
    fields("btnBg", btnBg)("skillsToSelect", skillsToSelect)("itemSkills", itemSkills)("uiTextTips", uiTextTips);
    fields("flyCardParent", flyCardParent)("flyCardIcon", flyCardIcon)("flyCardPowerCostParent",
                                                                       flyCardPowerCostParent);
    fields.Action("SkillLevelChange", this, &LevelupView::SkillLevelChange);
    fields.Action("Finish", this, &LevelupView::Finish);
}

void LevelupView::OnInitStart() {
    // This has to come first, since both fill steps find the hero through the world in this data.
    if (const auto data = Data().As<ViewData>()) _viewData = *data;
    FillChoices();
    FillHeldSkills();
    btnBg->onClick.Connect(*this, &LevelupView::HideTips);
}

void LevelupView::OnInitDone() {
    _flyCard = uiAnimator->TryGetDirector("FlyCard");
    // The end of the timeline finishes the view, and the timeline can also do so earlier through
    // the action registered in Describe.
    _flyCard->stopped.Connect(*this, &LevelupView::Finish);
}

void LevelupView::OnDestroyed() {
    BattleMain::UnlockUpdateExp();
    // The battle's info view may already be gone by now, so it is looked up and checked. The other
    // two steps do not depend on it.
    if (const auto hud = UIManager::Instance().TryGet<BattleInfoView>()) hud->battleMain->StopLevelUpAnimation();
    TimeSystem::ResumePause();
}

void LevelupView::FillChoices() {
    const int cellCount = static_cast<int>(skillsToSelect.size());
    // The offer can be shorter than the row of cards: with 3 cards and 2 skills, the third card is
    // hidden. An empty offer switches to the panel for having nothing to select.
    const std::vector<int> offer = RandomSkill(HeroActor(*_viewData.world), _viewData.CurrentLevel, cellCount);
    for (int index = 0; index < cellCount; ++index) {
        LevelupSelectSkillItem& cell = *skillsToSelect[index];
        const bool isFilled = index < std::ssize(offer);
        cell.GetObject().SetActive(isFilled);
        if (!isFilled) continue;
        // The card reports only its index, so the skill's id is captured here by value; the offer
        // itself is gone once this method returns.
        cell.SetUniqueId(index, offer[index], [this, id = offer[index]](int picked) { OnRandomItemClick(picked, id); });
    }
    goHasSkillToSelect->SetActive(!offer.empty());
    goNoSkillToSelect->SetActive(offer.empty());
}

void LevelupView::FillHeldSkills() {
    const BattleActor& actor = HeroActor(*_viewData.world);
    // The cell stays hidden unless the loop below finds an active skill that is not an attack.
    At(itemSkills, 0)->GetObject().SetActive(false);
    for (const int uniqueId : actor.initiaiveSkills) {
        if (SkillTemplateExt& skill = SkillOf(uniqueId); !skill.GetData().IsAttack()) ShowActiveSkill(skill);
    }
    for (const SkillItem& held : actor.passiveSkills) {
        SkillTemplateExt& skill = SkillOf(held.uniqueId);
        if (skill.GetData().IsAttack()) continue;
        // Raising 0 to 1 makes such a passive read x1.
        const int count = std::max(held.level, 1);  // the equipment's passives have level 0
        // Icons of skills already held are made visible at once. One added for a new pick keeps
        // the alpha of its prefab until the card lands.
        AddPassiveIcon(skill, count).GetComponent<CanvasGroup>()->SetAlpha(1);
    }
}

void LevelupView::ShowActiveSkill(SkillTemplateExt& skill) {
    BattleSkillIcon& icon = *At(itemSkills, 0);
    icon.GetObject().SetActive(true);
    icon.InitWithSkill(skill, nullptr, {}, TipsHandler(), true);
}

BattlePassiveSkillIcon& LevelupView::AddPassiveIcon(const SkillTemplateExt& skill, int count) {
    const auto icon = passiveItem->Instantiate(passivesParent)->GetComponent<BattlePassiveSkillIcon>();
    icon->InitWithSkill(skill, count, TipsHandler());
    _itemPassiveSkills.push_back(icon);
    return *icon;
}

// Finds the icon the card will fly to, and makes sure that it is the last child, because
// SkillLevelChange looks for it there. A skill not yet held gets a new icon with count 0, which
// ShowLevelUp then turns into x1.
BattlePassiveSkillIcon& LevelupView::PassiveIconToRaise(const SkillTemplateExt& skill) {
    Ref<BattlePassiveSkillIcon> held;
    for (const Ref<BattlePassiveSkillIcon>& icon : _itemPassiveSkills) {
        if (icon->Template()->SkillId != skill.SkillId) continue;
        // Moving a held icon to the end changes only the order on screen; the list being walked
        // here stays as it is.
        icon->GetTransform().SetAsLastSibling();
        held = icon;
    }
    return held ? *held : AddPassiveIcon(skill, 0);
}

void LevelupView::OnRandomItemClick(int index, int skillUniqueId) {
    // The first press wins. The flag is never reset, so further presses during the flight cannot
    // teach a second skill.
    if (std::exchange(_alreadySelected, true)) return;
    // The held row starts beside the active skill, on the side where reading starts.
    passiveSkillScroll->SetHorizontalNormalizedPosition(LanguageTools::Instance().ReadsRightToLeft() ? 1 : 0);
    if (LOG.IsDebugEnabled()) LOG.DebugFormat("技能[{0}]被点击", skillUniqueId);

    SkillTemplateExt& skill = SkillOf(skillUniqueId);
    // The hero's card takes the skill at the day's end, together with the experience that earned it.
    HeroActor(*_viewData.world).AddOrReplaceSkill(skill);
    HideTips();
    FlyACard(index, skill);

    constexpr int ONE_LEVEL_UP = -1;
    // The record changed above does not reach the hero's entity by itself: the fight is told
    // separately, first through the spawn system and then by the event.
    const Entity hero = ECSHelper::GetSingletonComponent<CommandSystem::Singleton>().player;
    SpawnSystem::RefreshSkillLevelInBattle(skillUniqueId, ONE_LEVEL_UP, hero);
    _viewData.world->Held<BattleStageLink>().stage->Publish(LearnNewSkillEvent{hero});
}

void LevelupView::FlyACard(int index, SkillTemplateExt& skill) {
    // Kept for SkillLevelChange, which the timeline calls later without arguments.
    _curSkill = &skill;
    const bool isActive = skill.SkillSpellType == SkillSpellType::Initiative;
    flyCardIcon->SetSprite(UIUtils::GetSprite(skill.IconPath));
    flyCardPowerCostParent->GetObject().GetComponentInChildren<Text>()->SetText(std::to_string(skill.NeedPower));
    // The cost is shown on the flying card only for active skills; for passives the parent of the
    // cost is switched off.
    flyCardPowerCostParent->Parent()->GetObject().SetActive(isActive);

    GameObject& destination = isActive ? At(itemSkills, 0)->GetObject() : PassiveIconToRaise(skill).GetObject();
    UIAnimator::SetBindingObject(*_flyCard, "Bounce", destination);
    // The track name joins the card's number, counted from 1, to the target row: the first card
    // uses 1To1 for an active skill and 1To2 for a passive one. The timeline needs a track for
    // each card and row.
    UIAnimator::SetBindingObject(*_flyCard, Format(isActive ? "{0}To1" : "{0}To2", index + 1), flyCardParent);
    // The icon leaves the card just before the flying copy starts, so that it does not show twice.
    At(skillsToSelect, index)->HideIcon();
    _flyCard->Play();
}

void LevelupView::SkillLevelChange() {
    // The timeline may call this with nothing picked yet, and then there is no icon to update.
    if (!_curSkill) return;
    if (_curSkill->SkillSpellType == SkillSpellType::Initiative) return ShowActiveSkill(*_curSkill);
    // The last child is the raised icon, by the order that PassiveIconToRaise set up before the
    // flight. Adding or moving children in between would raise the wrong one.
    const GameObject& icon = passivesParent->GetChild(passivesParent->ChildCount() - 1).GetObject();
    icon.GetComponent<BattlePassiveSkillIcon>()->ShowLevelUp();
    icon.GetComponent<CanvasGroup>()->SetAlpha(1);
}

void LevelupView::Finish() {
    // Both the timeline's action and its stop signal lead here, so the second call must do
    // nothing.
    if (IsClosing()) return;
    // The copy keeps the level and the world at hand after Close, whatever that does to the view's
    // own members.
    const ViewData data = _viewData;
    Close();
    data.world->Held<BattleStageHudLink>().hud->PlayLevelUpAttribute(data.CurrentLevel);
}

TipsCallback LevelupView::TipsHandler() {
    return [this](const TipsData& data) { OnClickSkillItem(data); };
}

void LevelupView::OnClickSkillItem(const TipsData& data) {
    if (!uiTextTips) return;
    const SkillTemplateExt& skill = *data.Template;
    // A second press on the same skill closes its open tip. If the tip was hidden in the meantime,
    // the press opens it again.
    if (uiTextTips->GetObject().IsActiveSelf() && skill.SkillUniqueId == _lastSelectSkill) return HideTips();
    _lastSelectSkill = skill.SkillUniqueId;
    uiTextTips->OnClickSkillTips(skill.Title(), skill.Description(), data.Position, UITextTips::TipsPosition::Up,
                                 data.OffsetY);
}

void LevelupView::HideTips() {
    if (uiTextTips) uiTextTips->GetObject().SetActive(false);
}

}  // namespace hx

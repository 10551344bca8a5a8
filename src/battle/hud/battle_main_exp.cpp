#include <algorithm>

#include "battle/base/battle_world.h"
#include "battle/combat/loot/drop_system.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/flow/time_system.h"
#include "battle/hud/aiming/battle_indicator.h"
#include "battle/hud/battle_main.h"
#include "battle/hud/level_up/levelup_view.h"
#include "battle/hud/party.h"
#include "config/collection/hero_level_template.h"
#include "engine/animation/clip_player.h"
#include "engine/ecs/world.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_manager.h"

namespace hx {

namespace {

/// How many times over the bar would close the present gap in a second.
constexpr float EXP_CATCH_UP_RATE = 5;
/// The full bar glows this long before the choice opens.
constexpr float CHOICE_DELAY_SECONDS = 0.4f;

const HeroLevelTemplateExt& LevelAt(int exp) { return *HeroLevelTemplateManager::Instance().GetConfigByExp(exp); }

}  // namespace

bool BattleMain::CanHeroChoose() const {
    const auto* hero = _world->TryGet<CombatComponent>(party::Hero(*_world));
    return !BattlePhase::Current().isTestMode && hero && !hero->isHollyDead();
}

bool BattleMain::HasExpAnimationToPlay() const { return currentExp < DropSystem::playerExp->exp; }

void BattleMain::PlayLevelUpAnimation() { levelUpAnimation->Play(); }

void BattleMain::StopLevelUpAnimation() {
    levelUpAnimation->Stop();
    imageExpProgress->SetColor(expProgressInitColor);
}

void BattleMain::RefreshExp(int exp, bool forceFull) {
    // What is drawn already is not drawn again, even full: a bar that stands at a level's last point stays so.
    if (exp == currentExp) return;
    currentExp = exp;
    const HeroLevelTemplateExt& row = LevelAt(exp);
    const int need = row.NextLevelExp - row.LastLevelExp;
    const int inLevel = forceFull ? need : exp - row.LastLevelExp;
    imageExpProgress->SetFillAmount(need == 0 ? 0 : static_cast<float>(inLevel) / static_cast<float>(need));
    textExp->SetText(Format("{0}/{1}", inLevel, need));
    if (std::exchange(textLevelCache, row.Level) != row.Level) textLevel->SetText(std::to_string(row.Level));
}

Routine BattleMain::RunExpBar() {
    JumpExpBar(DropSystem::playerExp->exp);
    while (true) {
        StepExpBar();
        co_await EndOfFrame();
    }
}

void BattleMain::JumpExpBar(int exp) {
    _nowExp = exp;
    _lastLevel = LevelAt(exp).Level;
    RefreshExp(exp, false);
}

void BattleMain::StepExpBar() {
    const int target = DropSystem::playerExp->exp;
    if (target == 0) return;
    // The first experience to arrive is what earlier days have earned, and so opens no choice.
    if (_nowExp == 0) return JumpExpBar(target);
    // A choice that opened under another pause would be resumed by that one's end.
    if (IsLockUpdateExp || TimeSystem::IsPause()) return;

    // Worked out wide: a hero's experience may lie anywhere up to the largest int.
    const auto behind = static_cast<float>(static_cast<double>(target) - currentExp);
    const int step = ToInt(Time::Delta() * behind * EXP_CATCH_UP_RATE);
    _nowExp = static_cast<int>(std::min<int64_t>(target, int64_t{_nowExp} + std::max(step, 1)));
    const HeroLevelTemplateExt& row = LevelAt(_nowExp);
    if (_lastLevel < row.Level) {
        CrossLevel(row);
    } else {
        RefreshExp(_nowExp, false);
    }
}

void BattleMain::CrossLevel(const HeroLevelTemplateExt& reached) {
    _lastLevel = reached.Level;
    RefreshExp(reached.LastLevelExp - 1, true);
    if (!CanHeroChoose()) return;

    LockUpdateExp();
    PlayLevelUpAnimation();
    TimeSystem::Pause();
    indicator->ForceEndDrag();
    Invoke(CHOICE_DELAY_SECONDS, [data = LevelupView::ViewData{.CurrentLevel = reached.Level, .world = _world}] {
        UIManager::Instance().CreateAndShowPanelAsync<LevelupView>(data);
    });
}

}  // namespace hx

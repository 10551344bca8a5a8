#pragma once

#include "battle/scene/ecs_scene.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "support/game_test.h"
#include "ui/framework/ui_element.h"

namespace hx {

/// The real game on a journey of the first stage, with the tutorial behind the player.
class JourneyTest : public GameTest {
protected:
    /// The three partners that a journey starts with: one fights up close, one shoots from afar, and one casts.
    static constexpr int64_t MELEE = 200001;
    static constexpr int64_t RANGED = 200002;
    static constexpr int64_t CASTER = 200003;

    /// Leaves the game at the login panel, so that a test can change the record before it loads a day.
    explicit JourneyTest(DriverOptions options = {});

    /// Loads a day as if its fight had been won, and waits until the lineup takes touches.
    void OpenLineup(int day = 1);
    /// Loads a day that is still to be fought, and waits for the hero.
    void StartFight(int day = 1);

    static Me& me() { return Me::Instance(); }
    static StageManager& journey() { return StageManager::Instance(); }
    static ECSScene& scene() { return *ECSScene::Instance(); }
    static CardPtr Card(int64_t id) { return me().GetCard(id, Me::GetCardType(id), true); }
    /// Null for a card that has no unit.
    static Entity UnitOf(int64_t cardId);

private:
    void LoadBattleScene();
};

}  // namespace hx

/*
 * Brings the booted game to a saved first stage, then loads a chosen day either at its lineup or
 * at its fight. Both routes set the day first and share one scene load.
 */
#include "support/journey_test.h"

#include "app/base/game_define.h"
#include "app/scenes/scene_loader.h"
#include "engine/ecs/world.h"

namespace hx {

JourneyTest::JourneyTest(DriverOptions options) : GameTest(std::move(options)) {
    game.WaitForView("GameLogin");
    me().Player->tutorialToCompleteIds->clear();
    me().ClearAllBattleData();
    journey().GenerateStageEvent(StageInfo::STAGE_ID_FIRST, true);
    me().Player->hasProgress = true;
    me().Save();
    game.Restart();
    game.WaitForView("GameLogin");
}

void JourneyTest::LoadBattleScene() {
    game.WaitForView("GameLogin");
    // The panel can show while the loader is still busy, so both are waited for.
    game.WaitUntil("the login scene", [] { return !SceneLoader::Instance().IsLoading(); });
    FindShownView("GameLogin")->Close();
    SceneLoader::Instance().LoadNewScene(GameDefine::SCENE_NAME_FOREST_ECS);
}

void JourneyTest::OpenLineup(int day) {
    game.WaitForView("GameLogin");
    journey().JumpToDay(day);
    journey().SetDayEventComplete(true);
    LoadBattleScene();
    game.WaitForView("FormationView");
    game.Wait(0.5f);
}

void JourneyTest::StartFight(int day) {
    journey().JumpToDay(day);
    LoadBattleScene();
    // The instance is tested first, because scene() dereferences it.
    game.WaitUntil("the hero", [] { return ECSScene::Instance() && scene().HeroBody(); });
}

// Visits each unit without stopping early: were an id to occur twice, the last one visited would
// be returned.
Entity JourneyTest::UnitOf(int64_t cardId) {
    Entity found;
    World::Default().Each<UnitUidComponent>([&](Entity unit, const UnitUidComponent& identity) {
        if (identity.uid == cardId) found = unit;
    });
    return found;
}

}  // namespace hx

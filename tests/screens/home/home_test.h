/*
 * Starts the real game for each test and brings it to the home screen. `SetUp` resets the player
 * at the login view and then logs in; `Restart` takes the same way in again. Tests act through
 * `game` and the helpers, and gather what popups report in `answers`, which outlasts a restart.
 */
#pragma once

#include <functional>
#include <vector>

#include "app/host/stand_in_host.h"
#include "config/constant_template.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/home/mall_view.h"
#include "support/game_test.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/ui_manager.h"

namespace hx {

/// The real game on its home screen, for a player who is past the tutorial.
class HomeTest : public GameTest {
protected:
    using GameTest::GameTest;

    // The player is cleaned and saved before `LogIn`, so that the home screen already opens for
    // the cleaned state.
    void SetUp() override {
        game.WaitForView("GameLogin");
        Me::Instance().ClearAllBattleData();
        Player().tutorialToCompleteIds->clear();
        Me::Instance().Save();
        LogIn();
    }

    void LogIn() {
        game.Tap("GameLogin/btnEnter");
        game.WaitForView("MallView");
        game.WaitUntil("the home screen", [] { return UIManager::Instance().TryGet<MallView>()->IsIdle(); });
    }

    void Restart() {
        game.Restart();
        LogIn();
    }

    // Returns once the panel has been created; `location` also names the wait if it fails.
    template <class View>
    Ref<View> Open(ViewData data = {}, std::string_view location = View::LOCATION) {
        const auto opening = UIManager::Instance().CreateAndShowPanelAsync<View>(location, std::move(data), nullptr);
        game.WaitUntil(location, [&] { return opening.IsDone(); });
        return opening.Result();
    }

    /// Taps twice on one spot, and lets what follows settle.
    void DoubleTap(std::string_view widget) {
        // The place is looked up once, so the second tap lands there even when the first has
        // closed or moved the widget.
        const Vec2 place = game.Reach(widget);
        game.Tap(place);
        game.Tap(place);
        game.Wait(1);
    }

    /// A popup's callback that adds to `answers`.
    std::function<void(bool)> RecordAnswers() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    static PlayerInfo& Player() { return *Me::Instance().Player; }
    static ConstantTemplate& Constants() { return ConstantTemplateManager::Template(); }
    static int Energy() { return Player().energy->Value(); }
    static int Fruit() { return Player().currency->Value(); }
    // Resources change by amounts, so the difference is added: from 30, a wish for 0 adds -30.
    static void SetEnergy(int energy) {
        Me::Instance().AddResourceValue(PropertyResourceType::Energy, energy - Energy());
    }
    static void SetFruit(int fruit) {
        Me::Instance().AddResourceValue(PropertyResourceType::Currency, fruit - Fruit());
    }

    std::vector<bool> answers;
};

}  // namespace hx

#include "driver/autopilot/autopilot.h"

#include <algorithm>
#include <array>

#include "app/gm_manager.h"
#include "battle/flow/time_system.h"
#include "battle/scene/ecs_scene.h"
#include "engine/platform/virtual_screen.h"
#include "engine/scene/time.h"
#include "player/me.h"
#include "player/settlement_data.h"
#include "player/stage_manager.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr float MINUTE = 60;
constexpr float TUTORIAL_SECONDS = 10 * MINUTE;
constexpr float JOURNEY_SECONDS = 60 * MINUTE;
constexpr float IDLE_SECONDS = 0.25f;
/// After this many steps with nothing to do, it looks for a way out; after twice as many, it taps the screen.
constexpr int PATIENCE_STEPS = 3;
/// Where a tap hits nothing, this far below the top of the screen.
constexpr float BLANK_SPOT_FROM_TOP = SCREEN_HEIGHT - 1750;
/// The tutorial's hand bobs this far about the place that it points at.
constexpr float HAND_WOBBLE_PIXELS = 40;

/// The buttons that carry on, and then those that lead back out of whatever is open.
constexpr std::array WAYS_ON{"AlertDialogView/confirmButton", "LevelupView/Continue",   "SuspendView/btnContinue",
                             "PopupRewardView/btnClose",      "PopupDropView/btnClose", "GameLogin/btnEnter",
                             "SettlementView/btnBack2Home"};
constexpr std::array WAYS_OUT{"btnContinue",
                              "Close",
                              "btnClose",
                              "btnLeave",
                              "btnQuit",
                              "btnClick",
                              "btnCloseCardPackView",
                              "BackpackView/BlockDetail",
                              "BackpackView/btnBackpackBlock"};

bool IsFighting() { return ECSScene::Instance() && ECSScene::StateType == BattleStateType::Battling; }

bool IsAtHome() {
    const std::vector<Ref<RectTransform>> start = FindWidgets("MallView/btnEnter");
    return FindShownView("MallView") && !start.empty() && FindTouchPoint(*start.front());
}

Ref<TutorialView> Overlay() {
    const Ref<TutorialView> view = TutorialManager::Instance().tutorialView;
    return view && view->GetObject().IsActiveInHierarchy() ? view : nullptr;
}

Vec2 BlankSpot() {
    const Vec2 screen(VirtualScreen::Size());
    return {screen.x / 2, screen.y - BLANK_SPOT_FROM_TOP};
}

}  // namespace

Autopilot::Autopilot(GameDriver& game, Skill skill)
    : _game(game), _skill(skill), _fight(game, skill), _camp(game, skill) {}

void Autopilot::PlayTutorial() {
    PlayUntil("the home screen", TUTORIAL_SECONDS, [] { return !IsFighting() && FindShownView("MallView"); });
    _game.Wait(1);
}

JourneyResult Autopilot::PlayJourney(std::optional<StageDifficulty> difficulty) {
    if (!ECSScene::Instance()) Autopilot(_game).PlayTutorial();
    if (difficulty) ChooseDifficulty(*difficulty);
    _result.reset();
    PlayUntil("the end of the journey", JOURNEY_SECONDS, [this] { return _result && FindShownView("MallView"); });
    _game.Wait(1);
    return *_result;
}

void Autopilot::ReachFight() {
    PlayUntil("a fight", TUTORIAL_SECONDS,
              [] { return IsFighting() && !ECSScene::IsTestMode && !TimeSystem::IsPause(); });
    _fight.LetGo();
}

void Autopilot::ReachCamp(int day) {
    PlayUntil("the camp", JOURNEY_SECONDS,
              [day] { return FindShownView("FormationView") && StageManager::Instance().CurrentDay >= day; });
}

void Autopilot::ReachView(const std::string& className) {
    PlayUntil(className, JOURNEY_SECONDS, [&className] { return static_cast<bool>(FindShownView(className)); });
}

void Autopilot::PlayUntil(std::string_view goal, float maxSeconds, const std::function<bool()>& isReached) {
    _game.RunFrames();
    const double deadline = Time::RealNow() + maxSeconds;
    while (!isReached()) {
        if (Time::RealNow() > deadline)
            throw Error("The autopilot played {0} s without reaching {1}", maxSeconds, goal);
        Step();
    }
}

void Autopilot::Step() {
    if (IsFighting() && ECSScene::IsTestMode) return LeaveTestFight();
    const bool isPrompted = TimeSystem::IsPause() && !FindWidgets("TutorialView/uiHand").empty();
    if (IsFighting() && (!TimeSystem::IsPause() || (isPrompted && !FindShownView("LevelupView")))) {
        _camp.BeginDay();
        return _fight.Step();
    }
    _fight.LetGo();
    // A lesson's hand may point at what a question now covers.
    const bool isAsked = static_cast<bool>(FindShownView("AlertDialogView"));
    const bool hasAnswered = isAsked && AnswerPopup();
    if (!hasAnswered && FollowTutorialHand()) {
        _idleSteps = 0;
    } else if (hasAnswered || AnswerPopup() || _camp.Step() || (IsAtHome() && TryTap(_game, "MallView/btnEnter")) ||
               Dismiss()) {
        _idleSteps = 0;
        _handTapsInPlace = 0;
    } else {
        ++_idleSteps;
        _game.Wait(IDLE_SECONDS);
    }
}

// The developer's test fight has no end of its own, so the way on is the one home.
void Autopilot::LeaveTestFight() {
    _fight.LetGo();
    const bool hasTapped = (!FindShownView("SuspendView") && TryTap(_game, "BattleInfoView/btnPause")) ||
                           TryTap(_game, "SuspendView/btnHome") || TryTap(_game, "AlertDialogView/confirmButton") ||
                           std::ranges::any_of(WAYS_OUT, [this](const char* button) { return TryTap(_game, button); });
    // What else covers the way, such as an open list of the developer's panel, closes at a tap beside it.
    if (!hasTapped) _game.Tap(BlankSpot());
    _game.Wait(IDLE_SECONDS);
}

bool Autopilot::FollowTutorialHand() {
    if (!Overlay() || !Overlay()->isPlayingClick) return false;
    const std::vector<Ref<RectTransform>> hand = FindWidgets("TutorialView/uiHand");
    if (hand.empty()) return false;
    // The developer's panels may lie over what the lesson points at; the back-quote key puts them away.
    // A lesson may point beneath something that it did not foresee. Once tapping there has changed nothing for a
    // while, the autopilot looks for another way, as a player would.
    const Vec2 point(hand.front()->Position());
    _handTapsInPlace = Distance(point, _handPoint) < HAND_WOBBLE_PIXELS ? _handTapsInPlace + 1 : 0;
    _handPoint = point;
    if (_handTapsInPlace > 2 * PATIENCE_STEPS) return false;

    if (GMManager::Instance().IsViewOpen()) PressBackQuote();
    _game.Tap(point);
    _game.Wait(2 * IDLE_SECONDS);
    return true;
}

bool Autopilot::AnswerPopup() {
    if (const Ref<UIElement> settlement = FindShownView("SettlementView")) {
        const auto data = settlement->Data().As<SettlementData>();
        _result = {data->isWin, data->surviveDays};
    }
    if (FindShownView("PopupEnergySupplyView")) return GetEnergy();
    if (FindShownView("LevelupView")) {
        // Only the aimed skill's card shows a cost.
        const bool isSensible = _skill == Skill::Sensible;
        if (isSensible && TryTap(_game, "LevelupSelectSkillItem/costPowerParent")) return true;
        if ((!isSensible && TryTap(_game, "LevelupView/Card3")) || TryTap(_game, "LevelupView/Card1")) return true;
    }
    return std::ranges::any_of(WAYS_ON, [this](const char* button) { return TryTap(_game, button); });
}

// It puts the game down for an hour, as a player would.
bool Autopilot::GetEnergy() {
    _game.GetPlatform().uptime += std::chrono::hours(1);
    _game.Wait(2);
    return TryTap(_game, "PopupEnergySupplyView/Close");
}

bool Autopilot::Dismiss() {
    if (_idleSteps < PATIENCE_STEPS) return false;
    if (std::ranges::any_of(WAYS_OUT, [this](const char* button) { return TryTap(_game, button); })) return true;
    if (_idleSteps < 2 * PATIENCE_STEPS) return false;
    _game.Tap(BlankSpot());
    return true;
}

void Autopilot::PressBackQuote() {
    for (const bool isDown : {true, false}) {
        _game.SetKey(Key::BackQuote, isDown);
        _game.RunFrames();
    }
}

void Autopilot::ChooseDifficulty(StageDifficulty difficulty) {
    const auto wanted = static_cast<int>(difficulty);
    if (StageManager::Instance().MaxDiff < wanted) UnlockDifficulties();
    for (int step = 0; StageManager::Instance().CurrentDiff != wanted; ++step) {
        if (step > 2 * static_cast<int>(StageDifficulty::Hell))
            throw Error("The home screen does not offer {0}", difficulty);
        const char* arrow = StageManager::Instance().CurrentDiff < wanted ? "MallView/btnNext" : "MallView/btnLast";
        if (!FollowTutorialHand() && !TryTap(_game, arrow)) _game.Tap(BlankSpot());
        _game.Wait(1);
    }
}

void Autopilot::UnlockDifficulties() {
    if (!GMManager::Instance().IsEnable())
        throw Error("That difficulty is locked; --developer lets the autopilot unlock it");
    // The developer's button needs the stage's record, which the first journey makes.
    if (!Me::Instance().GetCurStage() || TutorialManager::Instance().IsProcessingTutorial()) {
        ReachFight();
        for (const char* button : {"BattleInfoView/btnPause", "SuspendView/btnHome", "confirmButton"})
            _game.Tap(button);
        PlayTutorial();
    }
    PressBackQuote();
    _game.Tap("btnUnlockAllDiff");
    // The strip of difficulties is built only once for each showing of the home screen.
    _game.Restart();
    PlayTutorial();
}

}  // namespace hx

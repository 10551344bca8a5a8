#pragma once

#include <functional>
#include <optional>

#include "config/journey/journey_enums.h"
#include "driver/autopilot/camp_pilot.h"
#include "driver/autopilot/fight_pilot.h"

namespace hx {

struct JourneyResult {
    bool isWon = false;
    int day = 0;
};

/// A player that reads the game's state but acts through its input alone. It looks at the screen and does the sensible
/// thing, so it can take over at any point. Each goal throws when it is not reached in time.
class Autopilot {
public:
    explicit Autopilot(GameDriver& game, Skill skill = Skill::Sensible);

    /// Until the home screen, which takes a new player through the tutorial's fight.
    void PlayTutorial();
    /// From wherever the game is to the end of a journey and back home. A locked difficulty needs developer mode.
    JourneyResult PlayJourney(std::optional<StageDifficulty> difficulty = std::nullopt);
    /// Until a fight is running: the proof that the game is not stuck.
    void ReachFight();
    /// Until the lineup after the fight of that day or a later one, through as many journeys as that takes.
    void ReachCamp(int day);
    /// Until a view of that class shows, such as the reward after a fight or an evolution.
    void ReachView(const std::string& className);

private:
    void PlayUntil(std::string_view goal, float maxSeconds, const std::function<bool()>& isReached);
    void Step();
    void LeaveTestFight();
    bool FollowTutorialHand();
    bool AnswerPopup();
    bool GetEnergy();
    bool Dismiss();

    void ChooseDifficulty(StageDifficulty difficulty);
    void UnlockDifficulties();
    /// Shows or hides the developer's panels.
    void PressBackQuote();

    GameDriver& _game;
    Skill _skill;
    FightPilot _fight;
    CampPilot _camp;
    std::optional<JourneyResult> _result;
    int _idleSteps = 0;
    Vec2 _handPoint{0, 0};
    int _handTapsInPlace = 0;
};

}  // namespace hx

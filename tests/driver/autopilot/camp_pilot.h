#pragma once

#include <map>
#include <string>

#include "driver/autopilot/hands.h"

namespace hx {

/// Plays the time between two fights: visits the encounter, evolves, revives, fills the lineup and hands out relics.
class CampPilot {
public:
    CampPilot(GameDriver& game, Skill skill) : _game(game), _skill(skill) {}

    /// Does the next useful thing that is within reach, the last being to start the fight. Returns whether there was
    /// one.
    bool Step();
    /// Forgets what it has tried today.
    void BeginDay() { _attempts.clear(); }

private:
    /// Counts an attempt, and tells whether the deed is still worth one. It keeps a refusal from being tried for ever.
    bool MayTry(const std::string& deed, int times = 2);

    bool Shop();
    bool AnswerExplorer();
    bool Meet();
    bool Evolve();
    bool Revive();
    bool PlaceCard();
    bool GiveRelic();

    GameDriver& _game;
    Skill _skill;
    std::map<std::string, int> _attempts;
};

}  // namespace hx

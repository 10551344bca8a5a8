#pragma once

#include "driver/autopilot/hands.h"

namespace hx {

/// Plays the fights with two fingers: one on the joystick, one on the hero's skill.
class FightPilot {
public:
    FightPilot(GameDriver& game, Skill skill) : _game(game), _skill(skill) {}

    /// Looks at the field, acts, and lets a moment pass.
    void Step();
    /// Lifts the finger that steers.
    void LetGo();

private:
    /// Zero stands still.
    void Steer(Vec3 direction);
    /// Returns whether the skill was ready.
    bool TryCast(Vec3 offset);

    GameDriver& _game;
    Skill _skill;
    bool _isSteering = false;
};

}  // namespace hx

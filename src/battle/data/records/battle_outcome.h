#pragma once

namespace hx {

enum class BattleProgress { NotEnd, Win, Lose };

/// How the fight stands: the outcome of the settlement's last check, and one that is imposed from outside. The world
/// holds the one record.
struct BattleOutcome {
    /// It keeps the last outcome until the next fight's first check.
    BattleProgress currentProgress = BattleProgress::NotEnd;
    bool forceEnd = false;
    BattleProgress forceProgress = BattleProgress::NotEnd;
};

}  // namespace hx

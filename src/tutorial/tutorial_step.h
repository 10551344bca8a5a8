#pragma once

namespace hx {

/// The lessons of the tutorial. The numbers are saved in the player's record.
enum class TutorialStep {
    None = 0,
    FirstStage = 1,
    ClickStartJourney = 2,
    DragFriendIntoBattle = 3,
    ClickStartBattle = 4,
    DragToSelectTarget = 5,
    TriggerSkill = 6,
    DragFarFromEnemy = 7,
    ClickAttackButton = 8,
    FirstGetRelics = 9,
    ClickRevive = 10,
    ClickUnlockDifficulty = 11,
    FirstEvoPartner = 12,
};

}  // namespace hx

#pragma once

#include "engine/ecs/entity.h"
#include "tutorial/tutorial_step_base.h"

// Short lessons that each pause a fight for one command. They are not on a new player's path: they run only for a
// record that lists them.
namespace hx {

/// Asks for a partner to be dragged onto an enemy.
class TutorialStepDragToSelectTarget final : public TutorialStepBase {
public:
    void OnStepEnd() override;
    void OnCheckStep() override;
    std::vector<TutorialStep> GetNextStepIds() const override;

private:
    void ShowDrag();

    bool isFindNiuAndEnemy = false;
    /// The unit to drag.
    Entity niuEntity;
};

/// Asks for the hero's skill to be cast at a unit.
class TutorialStepTriggerSkill final : public TutorialStepBase {
public:
    void OnStepEnd() override;
    void OnCheckStep() override;

private:
    bool isTriggedSkill = false;
};

/// Asks for a hurt ranged partner to be dragged to open ground.
class TutorialStepDragFarFromEnemy final : public TutorialStepBase {
public:
    void OnStepEnd() override;
    void OnCheckStep() override;

private:
    void ShowDrag();

    bool isFindHurtFriend = false;
};

/// Leaves only the attack button, until it hides again.
class TutorialStepClickAttackButton final : public TutorialStepBase {
public:
    void OnStepEnd() override;
    void OnCheckStep() override;
};

}  // namespace hx

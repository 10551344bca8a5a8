#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "tutorial/tutorial_step_base.h"

namespace hx {

namespace battlefield {
struct Fighter;
}

/// Guides a new player's first fight: moving, and then side by side freeing captives and casting the skill.
/// It ends with the fight, however far its parts have come.
class TutorialStepFirstStage final : public TutorialStepBase {
public:
    void OnStepEnd() override;
    void OnCheckStep() override;
    std::vector<TutorialStep> GetNextStepIds() const override { return {TutorialStep::ClickStartJourney}; }

private:
    /// How far below the day's progress bar the messages stand, in canvas units.
    static constexpr float DIALOG_HEIGHT = 250;

    void TeachSteering(const battlefield::Fighter& hero);
    void ShowMovePrompt();
    void TeachStandingStill(const battlefield::Fighter& hero);
    void TeachRescue();
    std::optional<std::string_view> ChooseRescueMessage();
    void TeachSkill(const battlefield::Fighter& hero);

    bool isFinishMove = false;
    bool isPlayedMoveTutorial = false;
    bool firstEnemyIsDead = false;
    /// The hero has moved or attacked.
    bool isPlayedMoveTutorialFinish = false;
    bool isFinishRescueStep = false;
    bool isFinishSkillStep = false;
    /// The skill prompt is showing.
    bool isTriggedSkill = false;
    float timeToShowBecomeMorePower = 0;
    int lastScissorCount = 0;
    Vec2 dialogPos{0};
};

}  // namespace hx

#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "tutorial/tutorial_step_base.h"

namespace hx {

class ActorTrigger;

/// Leads through the first evolution, once three partners of one role stand in the lineup.
class TutorialStepFirstEvoPartner final : public TutorialStepBase {
public:
    void OnStepEnd() override;
    void OnCheckStep() override;
    /// Only the partner that the step points at.
    bool LetsTouch(const Ref<ActorTrigger>& model) const override;

    /// The one model that the lineup lets the player touch meanwhile.
    Ref<ActorTrigger> targetActorTrigger;

private:
    enum class Stage {
        step_not_showCardInfo,
        step_click_evo_button,
        step_select_to_evolve,
        step_wait_evolve_finish,
        step_evo_finish,
    };

    void AwaitTriplet();
    void AwaitDetails();
    void AwaitChoice();
    /// These two are called again when their target has moved.
    void PointAtModel();
    void PointAtButton();
    /// Frees the screen when what it points at has gone.
    void StartOver();

    Stage currentStep = Stage::step_not_showCardInfo;
    Vec2 _modelPoint{0};
    Rect _buttonRect;
    /// When the details popup will have opened.
    double _highlightTime = 0;
    float _secondsWithoutButton = 0;
};

}  // namespace hx

#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ecs/world_ref.h"
#include "tutorial/tutorial_step.h"

namespace hx {

class ActorTrigger;

/// One lesson. It watches the game, takes the screen when its moment has come, waits for the player, and ends.
/// Its state is not saved: after a restart it begins again.
class TutorialStepBase {
public:
    virtual ~TutorialStepBase() = default;

    virtual void OnStepStart() {}
    /// Also called for a step that finished without ever showing.
    virtual void OnStepEnd() {}
    /// Every frame, unless another step holds the screen.
    virtual void OnCheckStep() {}
    /// The steps that begin when this one ends, in their order of priority.
    virtual std::vector<TutorialStep> GetNextStepIds() const { return {}; }
    /// Whether a tap on that model of the lineup counts while this step holds the screen. Every one does, unless the
    /// step points at one.
    virtual bool LetsTouch(const Ref<ActorTrigger>&) const { return true; }

    TutorialStep stepId = TutorialStep::None;
    /// The world of the fights that it guides, which the flow hands in as the step begins.
    WorldRef battleWorld;
    bool isFinish = false;
    /// It holds the screen and waits for the player.
    bool isProcessing = false;
};

}  // namespace hx

#pragma once

#include "engine/ecs/system.h"

namespace hx {

struct AbilityManagerComponent;
struct AIComponent;
struct AITemplateData;
struct CombatComponent;

/// Walks scripted monsters through their steps, each of which waits or asks for a skill. Their brains still choose
/// targets and places.
class AISystem final : public System {
public:
    void OnUpdate() override;

    /// Leaves the current step: by its jump if that is rolled, else by its way out when locked, else for the next.
    void GoNextStep(AIComponent& ai) const;

    /// Enters a step, or the first one after it that is neither locked nor used up. With no such step it waits,
    /// and looks again later. Throws for a step that the script lacks.
    void GoToStep(AIComponent& ai, int stepId) const;

private:
    void UpdateSkillStep(AIComponent& ai, CombatComponent& combat, const AbilityManagerComponent& abilities) const;
    bool IsLocked(const AITemplateData& step) const;

    int unlockedSkillLevel = 0;
};

}  // namespace hx

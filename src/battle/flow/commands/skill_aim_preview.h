#pragma once

#include <vector>

#include "battle/flow/commands/input_system.h"

namespace hx {

struct ComponentLookupContainer;

/// Outlines the units that the hero's skill would hit while the player aims it.
class SkillAimPreview {
public:
    /// Removes the outlines and forgets the units.
    void ClearIndicatorAnimation(const World& world);

    /// Adds the units under the aim and outlines them.
    void SearchSkillIndicator(Entity caster, const InputSystem::IndicatorSearchInfo& searchInfo,
                              const ComponentLookupContainer& lookup);

    /// The unit under the aim point, or one close to it; null for none.
    static Entity SearchAimedUnit(Vec3 casterPosition, const InputSystem::IndicatorSearchInfo& searchInfo,
                                  const ComponentLookupContainer& lookup);

    /// The first is the target of a skill that is aimed at a unit.
    std::vector<Entity> indicatorSearchEntities;

private:
    void CollectAimedUnits(Entity caster, const InputSystem::IndicatorSearchInfo& searchInfo,
                           const ComponentLookupContainer& lookup);
};

}  // namespace hx

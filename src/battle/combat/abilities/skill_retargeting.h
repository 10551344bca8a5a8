#pragma once

#include "battle/data/records/skills/target_list.h"
#include "battle/data/records/unit.h"

namespace hx {

struct AbilityComponent;
struct ActionFlow;
struct ActionFlowComponent;
struct ComponentLookupContainer;

/// Picks the targets of a skill that chooses its own when it fires, instead of taking its caster's.
class SkillRetargeting {
public:
    SkillRetargeting(const AbilityComponent& ability, const ComponentLookupContainer& lookup)
        : _ability(ability), _lookup(lookup) {}

    /// Draws from the battle's generator. Throws for a kind of selection that a skill cannot use.
    TargetList RelocateActionFlowTargets(const ActionFlow& flow) const;

    /// Picks the targets and queues a copy of the flow for each.
    void RelocateActionFlow(const ActionFlow& flow, ActionFlowComponent& queue) const;

    /// Points the flow at a sole target. Three selections keep the caster as the target instead, and only take the
    /// first pick's place, direction or identity. `targets` must not be empty.
    void RelocateSpecialEntity(ActionFlow& flow, const TargetList& targets) const;

private:
    TargetList Candidates(UnitCampType camp, bool requireCanBeTarget) const;
    TargetList PickAtRandom(TargetList candidates) const;
    TargetList PickFarthest(TargetList candidates) const;
    bool NeedsMore(const TargetList& picked) const;

    const AbilityComponent& _ability;
    const ComponentLookupContainer& _lookup;
};

}  // namespace hx

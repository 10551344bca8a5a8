#pragma once

#include <string>

#include "battle/data/records/skills/action_flow.h"

namespace hx {

struct CombatComponent;
struct ComponentLookupContainer;

/// One buff on a unit; it is an entity of its own. `attribute` and `combat` below are the holder's records.
struct BuffComponent {
    /// Of the template applied last, which need not be the one that the buff keeps.
    int buffUniqueId = 0;
    /// The kind. Buffs of one kind stack and refresh each other.
    int buffId = 0;
    /// The template that the buff was created with.
    const BuffTemplateData* buffTemplateDataReference = nullptr;
    /// Seconds lived.
    float lifeTime = 0;
    float cooldownTime = 0;
    /// Seconds for which it may not fire again.
    float lastTriggerCD = 0;
    int buffStackCount = 0;
    /// What it stacks onto its attribute.
    float attributeNum = 0;
    /// The applier's flow, made the buff's own. Its target is the holder.
    ActionFlow actionFlow;

    const BuffTemplateData& buffTemplateData() const { return *buffTemplateDataReference; }
    void Reduce() { --buffStackCount; }
    /// The skin with which a stacking visual shows the count.
    std::string StackSkinName() const;

    /// Fills a new buff.
    void Load(Entity buffEntity, int uniqueId, const ActionFlow& flow, const AttributeComponent& attribute,
              const CombatComponent& combat, const ComponentLookupContainer& lookup);

    /// Applies the buff again, by its kind's refresh rule.
    void Refresh(Entity buffEntity, int uniqueId, const ActionFlow& flow, const AttributeComponent& attribute,
                 const CombatComponent& combat, const ComponentLookupContainer& lookup);

    /// Goes back to one stack, without restarting its life.
    void ClearStackCount(Entity buffEntity, int uniqueId, const ActionFlow& flow, const AttributeComponent& attribute,
                         const CombatComponent& combat, const ComponentLookupContainer& lookup);

    /// Evaluates the formula again and shows the stack count on the visual.
    void OnBuffStackChanged(Entity buffEntity, const AttributeComponent& attribute, const CombatComponent& combat,
                            const ComponentLookupContainer& lookup);

private:
    void AdoptFlow(Entity buffEntity, int uniqueId, const ActionFlow& flow);
};

}  // namespace hx

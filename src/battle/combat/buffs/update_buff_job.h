#pragma once

#include "battle/data/component_lookup_container.h"

namespace hx {

class Xorshift32;
struct BuffTemplateData;
enum class UnitCampType;

/// One frame of one buff.
class UpdateBuffJob {
public:
    UpdateBuffJob(const ComponentLookupContainer& lookup, Xorshift32& random, Entity entity, BuffComponent& buff);

    /// Ages the buff and fires it when its trigger is due. False when it is over.
    bool Execute(float deltaTime);

private:
    void ChangeSpecialTarget();
    /// Lists a new buff among those that change its holder's attributes or behaviour.
    void DealAttributeAndBehaviourDirty() const;
    /// Whether it fires in this frame.
    bool UpdateBuffCanTrigger(float oldCooldownTime) const;
    bool IsTriggerDue(float oldCooldownTime) const;
    bool MeetsConditions() const;
    void TriggerBuff();
    void FireAt(Entity target) const;
    void FireAtRandomUnit(UnitCampType camp);
    void FireAtRangedEnemies() const;
    /// Whether it ends in this frame.
    bool UpdateDestroy(bool hasFired) const;
    bool HasRunOut() const;

    const ComponentLookupContainer& _lookup;
    Xorshift32& _random;
    Entity _entity;
    BuffComponent& _buff;
    const BuffTemplateData& _row;
    Entity _holder;
};

}  // namespace hx

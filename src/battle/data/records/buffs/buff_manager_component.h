#pragma once

#include <cstdint>
#include <vector>

#include "battle/base/attributes/attribute_type.h"
#include "battle/base/battle_enums.h"
#include "engine/ecs/entity.h"

namespace hx {

class World;
struct ActionFlow;
struct BuffComponent;
struct BuffTemplateData;
struct ComponentLookupContainer;

/// The units whose buffs may have left something to recompute since the buff system last applied them, by entity
/// index, so that its pass reads only their records. It is kept on the buff system's entity; every change to a
/// unit's `BuffManagerComponent` goes through a member that lists the unit here.
struct BuffUpkeep {
    std::vector<uint8_t> due;

    void Mark(Entity unit) {
        if (unit.index >= due.size()) due.resize(unit.index + 1);
        due[unit.index] = 1;
    }
    bool IsDue(Entity unit) const { return unit.index < due.size() && due[unit.index] != 0; }
    void Settle(Entity unit) { due[unit.index] = 0; }
};

/// A unit's buffs, and what their coming and going leaves to recompute.
struct BuffManagerComponent {
    /// In the order added.
    std::vector<Entity> allBuffs;
    std::vector<AttributeType> attributeNeedUpdateEachFrame;
    /// May hold duplicates.
    std::vector<AttributeType> attributeNeedUpdateThisFrame;
    std::vector<Entity> modifyAttributeBuffs;
    std::vector<Entity> modifyBehaviourBuffs;
    bool modifyBehaviourDirty = false;
    bool modifyBuffDirty = false;

    /// Applies a buff to `unit`, the owner of this record. The unit may be immune to it, resist it, spend it against a
    /// buff that it counteracts, or have its own of that kind refreshed; otherwise a buff entity is made at once.
    void AddBuff(Entity unit, int buffUniqueId, const ActionFlow& flow, const ComponentLookupContainer& lookup);

    /// Ends a buff of `unit`, the owner of this record, at once. Its entity is marked for recycling, or loses its
    /// `BuffComponent` and fades out.
    void RemoveBuff(Entity unit, Entity buffEntity, const BuffComponent& buff, const ComponentLookupContainer& lookup);

    /// Finds the first buff that was created from that template.
    bool TryGetBuff(int buffUniqueId, Entity& buffEntity, const ComponentLookupContainer& lookup) const;

    /// These change what `unit`, the owner of this record, has to recompute.
    void MarkUpdateAttributeThisFrame(Entity unit, AttributeType attributeType, const ComponentLookupContainer& lookup);
    void AddModifyAttributeBuff(Entity unit, Entity buffEntity, const BuffTemplateData& buffTemplateData,
                                const ComponentLookupContainer& lookup);
    void AddModifyBehaviourBuff(Entity unit, Entity buffEntity, const ComponentLookupContainer& lookup);

    /// Replaces `values` by the `attributeNum` of each buff that changes the attribute, in list order.
    void FilterBuffsWithAttributeType(AttributeType attributeType, const ComponentLookupContainer& lookup,
                                      std::vector<float>& values) const;

    /// Requests the marker that follows the flow's special target. Throws for any other kind of alert.
    static void CreateAlertIfNeed(World& world, Entity buffEntity, const ActionFlow& flow, AlertType alertType,
                                  int alertId);

private:
    void RefreshBuff(Entity unit, Entity buffEntity, const BuffTemplateData& applied, const ActionFlow& flow,
                     const ComponentLookupContainer& lookup);
    void CreateBuff(Entity unit, const BuffTemplateData& applied, const ActionFlow& flow,
                    const ComponentLookupContainer& lookup);
    Entity LastOfKind(int buffId, const ComponentLookupContainer& lookup) const;
    /// Lists the attribute for every frame exactly while one of its buffs asks for that.
    void UpdateAttributeModifyEachFrame(AttributeType attributeType, const ComponentLookupContainer& lookup);
    void UpdateAttributeNeedUpdateEachFrame(AttributeType attributeType, bool isAdd);
    void RemoveModifyBehaviourBuff(Entity buffEntity);
    static void MarkDue(Entity unit, const ComponentLookupContainer& lookup);
};

}  // namespace hx

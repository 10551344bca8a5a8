/*
 * Decides what becomes of a buff applied to a unit, and keeps the unit's lists of buffs and
 * pending recomputation in step as buffs come and go. AddBuff runs an application through
 * immunity, resistance and counteraction, and what remains refreshes a held buff or creates a new
 * buff entity. RemoveBuff undoes the list entries, the listener and the visual. Nothing here
 * computes an attribute: changes set dirty flags, queue attribute types and mark the unit in
 * BuffUpkeep, so a path that changes the record without MarkDue can go unnoticed. Lookups by kind
 * compare buffId, while lookups by template compare BuffUniqueId.
 */
#include "battle/data/records/buffs/buff_manager_component.h"

#include <algorithm>
#include <optional>

#include "battle/base/battle_define.h"
#include "battle/base/formula/expression_functions.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/records/alert_component.h"
#include "battle/data/records/auto_destroy_component.h"
#include "battle/data/records/battle_weather.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/skills/action_point_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/unit_recycle_entity.h"
#include "config/battle/alert_template.h"
#include "config/battle/buff_template.h"
#include "config/battle/buff_type_template.h"
#include "config/battle/trigger_template.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

/// Tells whether the item was new.
template <class T>
bool AppendUnique(std::vector<T>& list, T item) {
    // The linear search keeps the list free of duplicates and in order of first insertion.
    if (std::ranges::find(list, item) != list.end()) return false;
    list.push_back(item);
    return true;
}

// Being positive spares a buff from the immunity test only; the two rules below go by kind and
// apply either way. They compare BuffId, so every template of the kind is covered.
bool Refuses(const CombatComponent& combat, const NegativeBuffImmunity& immunity, const BuffTemplateData& buff,
             World& world) {
    if (!buff.BuffTypeTemplateData().IsPositive && immunity.IsImmune()) return true;
    if (buff.BuffId == BattleDefine::BUFF_TYPE_ID_ZHONGDU) return combat.CanResistPoison();
    return buff.BuffId == BattleDefine::BUFF_TYPE_ID_ZHUOSHAO &&
           world.Held<BattleWeather>().weatherType == WeatherType::Rainy;
}

// CreateBuff and RemoveBuff both ask this, so a listener is added and removed under the same
// condition. The trigger template is read only after HasTriggerTemplateData has confirmed that
// there is one.
std::optional<ActionPointType> ListenedActionPoint(const BuffTemplateData& buff) {
    if (!buff.HasTriggerTemplateData || buff.TriggerTemplateData().TriggerType != TriggerType::ActionPoint)
        return std::nullopt;
    return buff.TriggerTemplateData().ActionPointType;
}

// Puts the request on the buff entity itself, so the buff and its visual share one lifetime. A
// holder without a RenderDataComponent counts as scale 1. The visual turns and flips with its bone
// only for WuQiFuMo_Hand; on other bones it takes just the position.
void RequestVisual(World& world, Entity buffEntity, const BuffTypeTemplateData& kind, Entity holder) {
    const auto* renderData = world.TryGet<RenderDataComponent>(holder);
    const float scale = renderData != nullptr ? renderData->scaleInWorld : 1;
    const bool ridesOnWeapon = kind.BuffBoneType == BoneType::WuQiFuMo_Hand;
    world.Add(buffEntity, SpawnComponent{.scaleInWorld = scale});
    world.Add(buffEntity, PositionFollowComponent{.targetEntity = holder,
                                                  .followMode = PositionFollowComponent::FollowMode::BonePosition,
                                                  .boneType = kind.BuffBoneType,
                                                  .followRotation = ridesOnWeapon,
                                                  .followFlip = ridesOnWeapon});
    // The transform starts at scale 0, and the wanted size is carried by LocalScale.
    world.Add(buffEntity, LocalTransform{.rotation = ECSHelper::GetStandardQuaternion(), .scale = 0});
    world.Add(buffEntity, LocalScale{Vec3(scale)});
}

// A SpawnComponent still on the entity means that the requested visual is not on show yet, so
// there is nothing to fade: the request is withdrawn and the entity recycled. A visual on show
// outlives its buff for the fade time. The entity then has no BuffComponent, so any list that is
// read through buffLookup must drop it.
void DisposeOfEntity(World& world, Entity buffEntity, const BuffTypeTemplateData& kind) {
    const bool isOnShow = kind.hasAssetEffect && !world.Has<SpawnComponent>(buffEntity);
    if (isOnShow) {
        world.Remove<BuffComponent>(buffEntity);
        world.Add(buffEntity, AutoDestroyComponent::FadingOver(kind.FadeTimeWhenDestroy));
    } else {
        world.Remove<SpawnComponent>(buffEntity);
        world.Add<UnitRecycleEntity>(buffEntity);
    }
}

}  // namespace

// The checks run in a fixed order and the first that applies ends the call: refusal, resistance,
// counteraction, then refresh or creation. A refusal leaves the record untouched, whereas a
// resisted or counteracted buff still marks the unit as due and its buffs as dirty.
void BuffManagerComponent::AddBuff(Entity unit, int buffUniqueId, const ActionFlow& flow,
                                   const ComponentLookupContainer& lookup) {
    const BuffTemplateData& applied = BuffTemplateAsset::Instance().GetItemTemplate(buffUniqueId);
    const BuffTypeTemplateData& kind = applied.BuffTypeTemplateData();
    if (Refuses(lookup.combatLookup[unit], lookup.immunityLookup[unit], applied, *lookup.world)) return;
    MarkDue(unit, lookup);
    modifyBuffDirty = true;

    // ResistBuffId and CounteractBuffId name kinds, to be matched with buffId, and 0 means none.
    if (kind.ResistBuffId > 0 && LastOfKind(kind.ResistBuffId, lookup)) return;

    // One application takes one stack off the opposed buff and is used up by it. From 3 stacks the
    // opposed buff goes to 2 and stays; from 1 it goes to 0 and is removed. In neither case does
    // the new buff take hold.
    if (const Entity opposed = kind.CounteractBuffId > 0 ? LastOfKind(kind.CounteractBuffId, lookup) : Entity{}) {
        BuffComponent& buff = lookup.buffLookup[opposed];
        buff.Reduce();
        if (buff.buffStackCount <= 0) RemoveBuff(unit, opposed, buff, lookup);
        return;
    }

    const Entity held = LastOfKind(applied.BuffId, lookup);
    // Under Independency a kind may be held several times over, each as an entity of its own with
    // its own life. Under the other rules the newest buff of the kind absorbs the application.
    if (held && kind.RefreshType != BuffRefreshType::Independency) {
        RefreshBuff(unit, held, applied, flow, lookup);
    } else {
        CreateBuff(unit, applied, flow, lookup);
    }
}

// The applied template can differ from the one the held buff was created with, since they need to
// share only the kind. The attribute to recompute is taken from the held buff's template.
void BuffManagerComponent::RefreshBuff(Entity unit, Entity buffEntity, const BuffTemplateData& applied,
                                       const ActionFlow& flow, const ComponentLookupContainer& lookup) {
    BuffComponent& buff = lookup.buffLookup[buffEntity];
    buff.Refresh(buffEntity, applied.BuffUniqueId, flow, lookup.attributeLookup[unit], lookup.combatLookup[unit],
                 lookup);
    if (buff.buffTemplateData().UpdateTiming == BuffUpdateTiming::WhenAdd) {
        MarkUpdateAttributeThisFrame(unit, buff.buffTemplateData().TargetAttribute, lookup);
    }

    const BuffTypeTemplateData& kind = applied.BuffTypeTemplateData();
    // With MaxBuffStack 5, the refresh that takes the count from 4 to 5 swaps the buff for its
    // replacement. The old buff goes first, so it can neither resist nor counteract its successor.
    // The replacement passes through all of AddBuff again and may itself be refused. Its id is
    // that of a template, not of a kind.
    if (kind.FullStackReplaceBuffId >= 1 && buff.buffStackCount == kind.MaxBuffStack) {
        RemoveBuff(unit, buffEntity, buff, lookup);
        AddBuff(unit, kind.FullStackReplaceBuffId, flow, lookup);
    }
}

// Makes the entity and lists it, but does not enter it in modifyAttributeBuffs or
// modifyBehaviourBuffs; AddModifyAttributeBuff and AddModifyBehaviourBuff do that.
void BuffManagerComponent::CreateBuff(Entity unit, const BuffTemplateData& applied, const ActionFlow& flow,
                                      const ComponentLookupContainer& lookup) {
    World& world = *lookup.world;
    const BuffTypeTemplateData& kind = applied.BuffTypeTemplateData();
    const Entity buffEntity = world.Create();
    BuffComponent buff;
    buff.Load(buffEntity, applied.BuffUniqueId, flow, lookup.attributeLookup[unit], lookup.combatLookup[unit], lookup);
    world.Add(buffEntity, buff);
    world.Add(buffEntity,
              TemplateComponent{.id = applied.BuffUniqueId, .type = TemplateType::Buff, .assetPath = kind.AssetPath});
    if (!kind.AssetPath.empty()) RequestVisual(world, buffEntity, kind, flow.targetEntity);

    // A unit that has no action point of this type gets no listener, and the buff is created all
    // the same.
    if (const auto type = ListenedActionPoint(applied)) {
        if (auto* actionPoints = ActionPointComponent::Holding(world, unit, *type))
            actionPoints->AddListener(*type, buffEntity);
    }
    // Appending keeps the list in order of creation, on which LastOfKind relies to find the
    // newest.
    allBuffs.push_back(buffEntity);
    if (applied.AlertId != 0)
        CreateAlertIfNeed(world, buffEntity, flow, applied.AlertTemplate().AlertType, applied.AlertTemplate().AlertId);
}

void BuffManagerComponent::RemoveBuff(Entity unit, Entity buffEntity, const BuffComponent& buff,
                                      const ComponentLookupContainer& lookup) {
    const BuffTemplateData& removed = buff.buffTemplateData();
    DisposeOfEntity(*lookup.world, buffEntity, removed.BuffTypeTemplateData());
    MarkDue(unit, lookup);
    modifyBuffDirty = true;
    // An entity that was not listed skips the rest, so a repeated removal does not queue the
    // attribute a second time.
    if (std::erase(allBuffs, buffEntity) == 0) return;

    if (removed.TargetAttribute != AttributeType::Error) {
        // The entry must go before UpdateAttributeModifyEachFrame runs. That call looks up the
        // BuffComponent of every listed buff, which this one may have just lost, and would
        // otherwise count the removed buff as still asking for updates.
        std::erase(modifyAttributeBuffs, buffEntity);
        MarkUpdateAttributeThisFrame(unit, removed.TargetAttribute, lookup);
        UpdateAttributeModifyEachFrame(removed.TargetAttribute, lookup);
    }
    if (removed.BanBehaviour > 0) RemoveModifyBehaviourBuff(buffEntity);
    if (const auto type = ListenedActionPoint(removed)) {
        auto* actionPoints = ActionPointComponent::Holding(*lookup.world, buff.actionFlow.targetEntity, *type);
        if (actionPoints != nullptr) actionPoints->RemoveListener(*type, buffEntity);
    }
}

// Searches from the back, so the newest buff of the kind wins. Returns a null entity if none is
// held, which callers test as false.
Entity BuffManagerComponent::LastOfKind(int buffId, const ComponentLookupContainer& lookup) const {
    const auto found = std::find_if(allBuffs.rbegin(), allBuffs.rend(),
                                    [&](Entity held) { return lookup.buffLookup[held].buffId == buffId; });
    return found != allBuffs.rend() ? *found : Entity{};
}

// Compares the template that the buff was created with, so a later refresh by another template of
// the kind does not change the answer. The output is always written, and is null on failure.
bool BuffManagerComponent::TryGetBuff(int buffUniqueId, Entity& buffEntity,
                                      const ComponentLookupContainer& lookup) const {
    const auto found = std::ranges::find_if(
        allBuffs, [&](Entity held) { return lookup.buffLookup[held].buffTemplateData().BuffUniqueId == buffUniqueId; });
    buffEntity = found != allBuffs.end() ? *found : Entity{};
    return found != allBuffs.end();
}

// Gives a formula 1 or 0. A context without a lookup, or a holder without a buff record, counts as
// not having the buff.
double HolderHasBuff(const ExpressionCustomParams& context, Entity holder, double buffUniqueId) {
    if (context.lookup == nullptr) return 0;
    const BuffManagerComponent* buffs = context.lookup->buffManagerLookup.TryGet(holder);
    Entity buff;
    return buffs != nullptr && buffs->TryGetBuff(ToInt(buffUniqueId), buff, *context.lookup) ? 1 : 0;
}

void BuffManagerComponent::UpdateAttributeNeedUpdateEachFrame(AttributeType attributeType, bool isAdd) {
    if (isAdd) {
        AppendUnique(attributeNeedUpdateEachFrame, attributeType);
    } else {
        std::erase(attributeNeedUpdateEachFrame, attributeType);
    }
}

// Asks the remaining buffs afresh instead of keeping a count. If two buffs update the same
// attribute every frame and one ends, the other still keeps it listed.
void BuffManagerComponent::UpdateAttributeModifyEachFrame(AttributeType attributeType,
                                                          const ComponentLookupContainer& lookup) {
    const bool isNeeded = std::ranges::any_of(modifyAttributeBuffs, [&](Entity held) {
        const BuffTemplateData& buff = lookup.buffLookup[held].buffTemplateData();
        return buff.TargetAttribute == attributeType && buff.UpdateEachFrame();
    });
    UpdateAttributeNeedUpdateEachFrame(attributeType, isNeeded);
}

// Appends without a search, so the reader of the list has to cope with repeats.
void BuffManagerComponent::MarkUpdateAttributeThisFrame(Entity unit, AttributeType attributeType,
                                                        const ComponentLookupContainer& lookup) {
    MarkDue(unit, lookup);
    attributeNeedUpdateThisFrame.push_back(attributeType);
}

// A buff that is already listed does not set modifyBuffDirty again, but its attribute is still
// queued. A template that updates every frame goes to the lasting list, and any other asks for a
// single recomputation.
void BuffManagerComponent::AddModifyAttributeBuff(Entity unit, Entity buffEntity,
                                                  const BuffTemplateData& buffTemplateData,
                                                  const ComponentLookupContainer& lookup) {
    MarkDue(unit, lookup);
    if (AppendUnique(modifyAttributeBuffs, buffEntity)) modifyBuffDirty = true;
    if (buffTemplateData.UpdateEachFrame()) {
        UpdateAttributeNeedUpdateEachFrame(buffTemplateData.TargetAttribute, true);
    } else {
        MarkUpdateAttributeThisFrame(unit, buffTemplateData.TargetAttribute, lookup);
    }
}

void BuffManagerComponent::AddModifyBehaviourBuff(Entity unit, Entity buffEntity,
                                                  const ComponentLookupContainer& lookup) {
    MarkDue(unit, lookup);
    if (AppendUnique(modifyBehaviourBuffs, buffEntity)) modifyBehaviourDirty = true;
}

// The mark is kept outside this record, under the unit's entity index, so `unit` must be the
// owner; another entity would leave the real owner's changes unprocessed.
void BuffManagerComponent::MarkDue(Entity unit, const ComponentLookupContainer& lookup) {
    lookup.world->Singleton<BuffUpkeep>().Mark(unit);
}

void BuffManagerComponent::RemoveModifyBehaviourBuff(Entity buffEntity) {
    if (std::erase(modifyBehaviourBuffs, buffEntity) > 0) modifyBehaviourDirty = true;
}

// The caller's vector is cleared, not replaced, so it can be reused between calls without a new
// allocation.
void BuffManagerComponent::FilterBuffsWithAttributeType(AttributeType attributeType,
                                                        const ComponentLookupContainer& lookup,
                                                        std::vector<float>& values) const {
    values.clear();
    for (const Entity held : modifyAttributeBuffs) {
        const BuffComponent& buff = lookup.buffLookup[held];
        if (buff.buffTemplateData().TargetAttribute == attributeType) values.push_back(buff.attributeNum);
    }
}

// An unsupported type throws even if there is no target to mark. A special entity that is null or
// has no LocalTransform gets no alert. The alert starts from a copy of the target's transform and
// then follows it.
void BuffManagerComponent::CreateAlertIfNeed(World& world, Entity buffEntity, const ActionFlow& flow,
                                             AlertType alertType, int alertId) {
    if (alertType == AlertType::None) return;
    if (alertType != AlertType::SpecialTargetLocked) throw Error("Buff Alert 尚不支持的AlertType: {0}", alertType);
    const auto* marked = world.TryGet<LocalTransform>(flow.specialEntity);
    if (marked == nullptr) return;

    const AlertTemplateData& alert = AlertTemplateAsset::Instance().GetItemTemplate(alertId);
    world.Create(TemplateComponent{.id = alertId, .type = TemplateType::Alert, .assetPath = alert.AlertAsset},
                 SpawnComponent{},
                 AlertComponent{.buffEntity = buffEntity, .alertType = alertType, .createByBuff = true}, *marked,
                 PositionFollowComponent{.targetEntity = flow.specialEntity});
}

}  // namespace hx

/*
 * Keeps a unit's skill list and carries level changes through to the skills' entities. Lookups go
 * by skillUniqueId and take the first match. A level is held both in the list entry and in the
 * AbilityComponent, so the update methods write both.
 */
#include "battle/data/records/skills/ability_manager_component.h"

#include <algorithm>

#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "config/battle/skill_template.h"
#include "engine/ecs/world.h"

namespace hx {

void AbilityManagerComponent::AddAbility(int skillUniqueId, int level, Entity abilityEntity, bool isAttackAbility,
                                         bool isCdType) {
    abilities.push_back({skillUniqueId, level, abilityEntity});
    if (isAttackAbility) {
        attackAbilityEntity = abilityEntity;
    } else if (isCdType) {
        cdSkillEntity = abilityEntity;
    }
}

Entity AbilityManagerComponent::GetSkillEntity(int skillUniqueId) const {
    const auto entry = std::ranges::find(abilities, skillUniqueId, &AbilityEntityData::skillUniqueId);
    return entry != abilities.end() ? entry->abilityEntity : Entity{};
}

void AbilityManagerComponent::UpdateinitiaiveSkillLevel(const World& world, int skillUniqueId, int newSkillUniqueId) {
    const auto entry = std::ranges::find(abilities, skillUniqueId, &AbilityEntityData::skillUniqueId);
    if (entry == abilities.end()) return;

    // The entity stays the same and only its row changes, so handles to it in the queue or in
    // attackAbilityEntity still lead to the skill.
    auto& ability = world.Get<AbilityComponent>(entry->abilityEntity);
    ability.Load(SkillTemplateAsset::Instance().GetItemTemplate(newSkillUniqueId), ability.skillLevel + 1);
    entry->skillUniqueId = newSkillUniqueId;
    ++entry->level;
    // The owner may hold the old id as its turn, its run or its immunity lock. Left there, it
    // would not match an unlock with the new id, and the lock would stay.
    if (auto* combat = world.TryGet<CombatComponent>(ability.ownerEntity)) {
        combat->ReplaceSkillId(skillUniqueId, newSkillUniqueId);
        world.Get<NegativeBuffImmunity>(ability.ownerEntity).ReplaceSkillId(skillUniqueId, newSkillUniqueId);
    }
}

void AbilityManagerComponent::UpdatePassiveSkillLevel(const World& world, int skillUniqueId, int targetLevel) {
    const auto entry = std::ranges::find(abilities, skillUniqueId, &AbilityEntityData::skillUniqueId);
    if (entry == abilities.end()) return;

    // From level 3, a target of 0 gives 4 and a target of 2 gives 2, so a level can also fall.
    entry->level = targetLevel >= 1 ? targetLevel : entry->level + 1;
    auto& ability = world.Get<AbilityComponent>(entry->abilityEntity);
    ability.enable = true;
    ability.skillLevel = entry->level;
}

}  // namespace hx

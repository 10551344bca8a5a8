// The part of SpawnSystem that gives units and bullets their skills.

#include <algorithm>

#include "app/base/logging/log_manager.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/data/records/skills/action_point_component.h"
#include "battle/presentation/spawning/spawn_system.h"
#include "config/battle/execution_create_bullet_template.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_effect_template.h"
#include "config/battle/skill_template.h"
#include "config/battle/trigger_template.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

// Checks skill rows and turns them into abilities. Each skill of a unit becomes an entity of its
// own, holding an `AbilityComponent` that points back to its owner, and the unit's
// `AbilityManagerComponent` lists it. The private `AddAbility` prepares a new unit and then calls
// the static one per skill; `RefreshSkillLevelInBattle` calls the same static one for a skill new
// to the unit. The unit's `CombatComponent` has to be filled in before any of this, because the
// checks read it and a basic attack writes to it.
const ILog& LOG = LogManager::GetLogger<SpawnSystem>();

// Shared by units and bullets, while the further rules in `SkillFor` bind units alone.
void RequireSpellType(const SkillTemplateData& skill) {
    if (skill.SkillSpellType == SkillSpellType::Error)
        throw Error("技能未配置主动被动 技能ID: {0}", skill.SkillUniqueId);
}

/// The skill's record, if the unit may have it.
const SkillTemplateData& SkillFor(const CombatComponent& combat, int skillUniqueId) {
    const SkillTemplateData& skill = SkillTemplateManager::Instance().Require(skillUniqueId).GetData();
    RequireSpellType(skill);
    const bool isActive = skill.SkillSpellType == SkillSpellType::Initiative;
    if (isActive && !combat.isPlayer) throw Error("非主角不能有主动技能 技能ID: {0}", skillUniqueId);
    // Skills other than attacks are done here. An Initiative attack on a player passes the test
    // above but still fails the last one below.
    if (!skill.IsAttack()) return skill;
    if (skill.TargetSelectData().SkillTargetSelectType == SkillTargetSelectType::Error)
        throw Error("普攻技能未配置索敌类型 skillId: {0}", skillUniqueId);
    if (isActive) throw Error("主动技能不能作为普攻 skillId: {0}", skillUniqueId);
    return skill;
}

// Copies the attack's targeting into the unit's combat record. Every field is overwritten, so of
// two attack skills in a list the later one wins.
void AdoptAsBasicAttack(CombatComponent& combat, const SkillTemplateData& skill) {
    const TargetSelectTemplateData& selection = skill.TargetSelectData();
    combat.meleeAttackSkillId = skill.SkillUniqueId;
    combat.meleeAttackRange = selection.TriggerDistance;
    combat.attackType = skill.SkillType;
    combat.attackTargetSelectType = selection.SkillTargetSelectType;
    combat.targetSelectTrendType = selection.SkillTargetSelectTrendType;
    combat.attackTargetSelectTypeIsEnemy = selection.SkillTargetSelectType == SkillTargetSelectType::NearestEnemy;
    // The empty test must come first, since `front()` on an empty list is undefined. An attack
    // without effects counts as damage; otherwise the first effect alone decides, so a list of
    // another type followed by Damage gives false.
    combat.attackTypeIsDamage = skill.SkillEffectTemplateDatas.empty() ||
                                skill.SkillEffectTemplateDatas.front()->EffectType == EffectType::Damage;
}

}  // namespace

void SpawnSystem::AddAbility(Entity actorEntity, const RoleTemplateExt& role, const SpawnComponent& spawn) {
    World& world = GetWorld();
    // An earlier try of this request got this far before it failed.
    if (world.Has<AbilityManagerComponent>(actorEntity)) return;

    // All are checked before any is made, so that a failure leaves nothing behind.
    const bool hasSkills = !role.SkillUniqueIds.empty();
    // The role decides whether there are skills at all: if it lists none, those in the request are
    // ignored, yet the unit still gets the three records below.
    const std::span<const BattleSkillData> skills = hasSkills ? spawn.Skills : std::span<const BattleSkillData>();
    if (!hasSkills) LOG.WarnFormat(" {0} 没有配置技能", role.Name);
    for (const BattleSkillData& skill : skills) SkillFor(world.Get<CombatComponent>(actorEntity), skill.skillUniqueId);

    world.Add<BuffManagerComponent>(actorEntity);
    world.Add<ActionPointComponent>(actorEntity);
    // Has to exist before the loop, because the static `AddAbility` fetches it for each skill.
    world.Add<AbilityManagerComponent>(actorEntity);
    for (const BattleSkillData& skill : skills) AddAbility(skill.skillUniqueId, skill.level, world, actorEntity);
}

void SpawnSystem::AddAbility(int skillUniqueId, int skillLevel, World& world, Entity actorEntity) {
    auto& combat = world.Get<CombatComponent>(actorEntity);
    auto& manager = world.Get<AbilityManagerComponent>(actorEntity);
    // Checked before the entity is created, so a rejected skill leaves no stray entity behind.
    const SkillTemplateData& skill = SkillFor(combat, skillUniqueId);

    const Entity abilityEntity = world.Create();
    auto& ability = world.Add(abilityEntity, AbilityComponent{.ownerEntity = actorEntity});
    // Must precede the reads of `triggerType` and `IsCoolDownType()` below, which rely on the
    // loaded record.
    ability.Load(skill, skillLevel);
    if (skill.IsAttack()) AdoptAsBasicAttack(combat, skill);
    if (ability.triggerType == TriggerType::ActionPoint) {
        const ActionPointType type = skill.TriggerData().ActionPointType;
        if (auto* actionPoints = ActionPointComponent::Holding(world, actorEntity, type))
            actionPoints->AddListener(type, abilityEntity);
    }
    manager.AddAbility(skillUniqueId, skillLevel, abilityEntity, skill.SkillType != SkillType::Skill,
                       ability.IsCoolDownType());
}

void SpawnSystem::RefreshSkillLevelInBattle(World& world, int skillUniqueId, int level, Entity actorEntity) {
    auto& manager = world.Get<AbilityManagerComponent>(actorEntity);
    const SkillTemplateExt& row = SkillTemplateManager::Instance().Require(skillUniqueId);
    const SkillTemplateExt* lowerRow = SkillTemplateManager::Instance().GetSkillByIdLevel(row.SkillId, row.Level - 1);
    const bool isPassive = row.SkillSpellType == SkillSpellType::Passive;

    // A skill is added when the unit lacks it and the table has no row one level lower. With a
    // lower row in the table, the raise branches run instead, even if the unit lacks this id. A
    // passive skill added with `level` 0 starts at max(0, 1) = 1; an active one takes its row's
    // level and ignores `level`.
    if (!manager.GetSkillEntity(skillUniqueId) && lowerRow == nullptr) {
        AddAbility(skillUniqueId, isPassive ? std::max(level, 1) : row.Level, world, actorEntity);
    } else if (isPassive) {
        manager.UpdatePassiveSkillLevel(world, skillUniqueId, level);
    } else if (lowerRow != nullptr) {
        // An active skill has a separate id per level, so raising it swaps the lower row's id for
        // this one. If the unit holds the skill and no lower row exists, nothing changes.
        manager.UpdateinitiaiveSkillLevel(world, lowerRow->SkillUniqueId, skillUniqueId);
    }
}

// The skill lives on the bullet's own entity, and so ends with it.
void SpawnSystem::AddBulletAbility(Entity bulletEntity, const ExecutionCreateBulletTemplateData& bulletTemplate) {
    SkillTemplateExt* row = SkillTemplateManager::Instance().Get(bulletTemplate.MountAbility);
    if (row == nullptr) throw Error("找不到技能ID: {0}", bulletTemplate.MountAbility);
    const SkillTemplateData& skill = row->GetData();
    // `SkillFor` would not do here: it wants a `CombatComponent` and refuses active skills to
    // anyone but the player.
    RequireSpellType(skill);
    GetWorld().Add(bulletEntity, AbilityComponent{.ownerEntity = bulletEntity}).Load(skill, skill.Level);
    GetWorld()
        .Add<AbilityManagerComponent>(bulletEntity)
        .AddAbility(skill.SkillUniqueId, 0, bulletEntity, false, false);
}

}  // namespace hx

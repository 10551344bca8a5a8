/*
 * Builds the starting data of units that join a fight through an effect, and hands it to the
 * stage. `SummonFlow` picks roles and spreads them round the caster, `IllusionFlow` copies the
 * caster's own role, and both fill the common part through `DescribeServant`. Angles, role choices
 * and uids are drawn along the way, so the order of calls decides which draw goes where. Units of
 * the party also take a place in the formation, and each call for one uses it up.
 */
#include "battle/combat/effects/summon_effects.h"

#include <cmath>

#include "battle/base/fixed_random.h"
#include "battle/combat/effects/effect_visuals.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/battle_stage.h"
#include "battle/data/character_init_data.h"
#include "battle/data/records/battle_party.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/stage_event_factor.h"
#include "config/battle/role_template.h"
#include "engine/core/error.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/navigation/agent.h"
#include "player/me.h"

namespace hx {
namespace {

constexpr std::string_view summonEffectPath = "Assets/Package/Vfx/Battle/Hurt/zhaohuanfazhen.prefab";

/// How far from their summoner units appear, in its radii.
constexpr float SUMMON_RING = 3;

const RoleTemplateExt& RoleOf(const EffectUse& use, Entity unit) {
    return RoleTemplateManager::Instance().Require(use.lookup.templateLookup[unit].id);
}

/// What summons and illusions have in common. It draws the new unit's uid.
CharacterInitData DescribeServant(const EffectUse& use, const RoleTemplateExt& role,
                                  const BattleAttributeContainer& attributes, float angle, float distance) {
    // The caller must have checked that the owner is a unit, since its components are read here
    // without a test.
    const Entity owner = use.flow.ownerEntity;
    const Vec3 center = use.lookup.transformLookup[owner].position;
    // `position` is flat: its x is the world's x and its y is the world's z. The camp and the
    // level come from the owner, the skills and the armour from the role.
    CharacterInitData servant{
        .templateId = role.RoleId,
        .attributeContainer = attributes,
        .armorType = role.ArmorType,
        .campType = use.lookup.campLookup[owner].camp,
        .position = {center.x + distance * std::cos(angle), center.z + distance * std::sin(angle)},
        .uid = DrawUnitUid(*use.lookup.world),
        .skillDatas = role.GetSkillDatas(),
        .summonFromInstId = use.lookup.unitLookup[owner].instId,
        .level = use.lookup.attributeLookup[owner].initLevel};
    // Works on the servant's own container, after the camp is known. Values that must escape the
    // stage's buffs have to be set once this function has returned.
    StageOf(*use.lookup.world).RecalcContainerByStageBuff(servant.attributeContainer, servant.campType);
    CurrentStageFactor(*use.lookup.world).AddMonsterPassiveSkillByRoleTypeWithDifficult(servant.skillDatas, role.Type);
    return servant;
}

/// A friend's summons grow with their partner group and with the summoner's role.
BattleAttributeContainer FriendlySummonAttributes(const RoleTemplateExt& role, const RoleTemplateExt& summoner) {
    const int level = Me::Instance().Player->GetGroupLevel(role.GroupId);
    auto attributes = BattleAttributeContainer::GetDefaultAttributeContainer(role.RoleId, level);
    attributes.AddStageEventDifficulty(AttributeType::AP, static_cast<float>(summoner.ApRate));
    attributes.AddStageEventDifficulty(AttributeType::MaxHP, static_cast<float>(summoner.HpRate));
    return attributes;
}

void Summon(const EffectUse& use, const RoleTemplateExt& role, float angle) {
    const Entity owner = use.flow.ownerEntity;
    const bool isFriend = use.lookup.campLookup[owner].camp == UnitCampType::Blue;
    // An enemy's summon starts from the attributes of level 1, even though `DescribeServant` gives
    // it the summoner's level.
    const auto attributes = isFriend ? FriendlySummonAttributes(role, RoleOf(use, owner))
                                     : BattleAttributeContainer::GetDefaultAttributeContainer(role.RoleId, 1);
    CharacterInitData summon =
        DescribeServant(use, role, attributes, angle, SUMMON_RING * use.lookup.agentShapeLookup[owner].radius);
    // An enemy must not ask for a place, or it would use up one that belongs to the party.
    if (isFriend) summon.bornPosOffset = TakeFormationPlace(*use.lookup.world, role.AttackTypeIsMelee());
    StageOf(*use.lookup.world).AddCharacter(summon);

    // The flat position is turned back into a point in the world: its y becomes z, less the
    // collider offset, and the height is the summoner's. A y of 11.5 with an offset of 0.5 puts
    // the circle at z 11.
    const Vec3 feet(summon.position.x, use.lookup.transformLookup[owner].position.y,
                    summon.position.y - static_cast<float>(role.ColliderOffset));
    PlayEffectAt(*use.lookup.world, summonEffectPath, feet, static_cast<float>(role.Scale), QUAT_IDENTITY);
}

}  // namespace

void SummonFlow(const EffectUse& use) {
    const IdList& roleIds = use.effect.SummonIds;
    // Tested before the owner, so a row without ids is reported even when the caster is gone.
    if (roleIds.empty()) throw Error("Effect是召唤，但是没有填召唤Id, effectId:{0}", use.effect.SkillEffectId);
    if (!IsUnit(use.lookup, use.flow.ownerEntity)) return;

    // One draw turns the whole ring. With four units and a start of 30 degrees they stand at 30,
    // 120, 210 and 300.
    float angle = RandomAngle(*use.lookup.world);
    // With a count of zero or less the loop does not run, so the division by it is never reached.
    const int count = use.effect.ExpressionAsInt;
    for (int index = 0; index < count; ++index) {
        // Each unit draws its own role, so one id can come up several times. A list of one takes
        // no draw.
        const int choice =
            roleIds.size() > 1 ? BattleRandom(*use.lookup.world).Next(0, static_cast<int>(roleIds.size())) : 0;
        Summon(use, RoleTemplateManager::Instance().Require(roleIds[choice]), angle);
        angle += 2 * PI / static_cast<float>(count);
    }
}

void IllusionFlow(const EffectUse& use) {
    const Entity owner = use.flow.ownerEntity;
    if (!IsUnit(use.lookup, owner)) return;
    const RoleTemplateExt& role = RoleOf(use, owner);
    const AttributeComponent& original = use.lookup.attributeLookup[owner];
    const auto attributes = BattleAttributeContainer::GetDefaultAttributeContainer(role.RoleId, original.initLevel);
    // The draw is scaled by half a turn, not a whole one: 0.5 puts the copy straight along z. The
    // distance passed below is one world unit, not a multiple of the caster's radius.
    const float angle = BattleRandom(*use.lookup.world).Next01() * PI;

    CharacterInitData copy = DescribeServant(use, role, attributes, angle, 1);
    copy.bornPosOffset = TakeFormationPlace(*use.lookup.world, role.AttackTypeIsMelee());
    copy.bornHp = original.HP;
    copy.isIllusion = true;
    const float frailty = use.effect.ExpressionAsFloat;
    // A reduction rate of 0 would let no damage through, so a product of 0 falls back to a rate of
    // 1. With a base of 1, a frailty of 2 is stored as 2 and a frailty of 0 as 1.
    const bool wouldBeImmune = copy.attributeContainer.GetFloatValue(AttributeType::ReductionRate) * frailty == 0;
    copy.attributeContainer.SetValue(AttributeType::ReductionRate, wouldBeImmune ? 1 : frailty);
    StageOf(*use.lookup.world).AddCharacter(copy);
}

Vec2 TakeFormationPlace(const World& world, bool isMeleeAttack) {
    const Vec2 place = StageOf(world).PopNextFormationGridPosOffset(isMeleeAttack);
    const auto* hero = world.TryGet<CommandComponent>(world.Singleton<BattleParty>().player);
    // A place of (3, 2) with a hero born at x 1 and z 0.5 becomes (2, 1.5). Without a hero the
    // place is returned as it is.
    return hero ? place - Vec2(hero->bornOffset.x, hero->bornOffset.z) : place;
}

}  // namespace hx

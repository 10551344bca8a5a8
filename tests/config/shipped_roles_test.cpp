/*
 * Lets each shipped role fight until every skill that it should cast by itself has been seen
 * triggering. The test runs once per role type and gives each role of that type a new fight, with
 * opponents placed within a few steps.
 */
#include <set>

#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "support/fight_test.h"

namespace hx {
namespace {

/// Puts the shipped roles into real fights, where a row that the battle cannot play logs an error.
class ShippedRolesTest : public FightTest, public testing::WithParamInterface<RoleType> {
protected:
    static constexpr int ARCHER_HERO = 400002;
    static constexpr int STRAY = 100001;
    static constexpr int GREEN_SLIME = 201001;

    Entity AddImmortal(int roleId, Vec2 position) {
        CharacterInitData unit = UnitData(roleId, position);
        // Enough health to outlast the long wait, so that neither the role nor its targets die
        // before all skills were cast.
        unit.attributeContainer.SetValue(AttributeType::MaxHP, 1e6f);
        return scene->AddCharacter(unit);
    }

    /// The skills that a unit casts of its own accord while it lives.
    static std::set<int> CastSkillsOf(const RoleTemplate& role) {
        std::set<int> skills;
        for (const int id : role.SkillUniqueIds) {
            const SkillTemplateData& skill = SkillTemplateAsset::Instance().GetItemTemplate(id);
            // TriggerData() throws for a skill without a trigger, so the flag is asked first. The
            // comparison relies on the timed trigger types standing up to Delay in the
            // enumeration.
            const bool isTimed = skill.hasTriggerData && skill.TriggerData().TriggerType <= TriggerType::Delay;
            if (isTimed || skill.SkillSpellType == SkillSpellType::AI) skills.insert(id);
        }
        return skills;
    }
};

TEST_P(ShippedRolesTest, EachCastsAllItsSkills) {
    constexpr float SECONDS_TO_LAND = 2;
    constexpr float SECONDS_OF_A_FEW_SCRIPT_ROUNDS = 90;
    StartShippedFight();
    scene->StageFactor().UnlockedAISkillLevel = 1;

    for (const RoleTemplate& role : RoleTemplateManager::Instance().Rows()) {
        if (role.Type != GetParam()) continue;
        StartNextFight();
        const bool isMonster = role.Type >= RoleType::MonsterNormal && role.Type <= RoleType::MonsterBoss;
        // Every role but a player's own gets the hero as company. Monsters stand at x = 4 with
        // strays at 0; the others stand at 0 with slimes at 4.
        if (role.Type != RoleType::Player) AddImmortal(ARCHER_HERO, {-3, 0});
        const Entity unit = AddImmortal(role.RoleId, {isMonster ? 4 : 0, 0});
        for (const float z : {-1.0f, 1.0f}) AddImmortal(isMonster ? STRAY : GREEN_SLIME, {isMonster ? 0 : 4, z});
        RunFrames();

        std::set<int> waiting = CastSkillsOf(role);
        const auto hasCastAll = [&] {
            // Skills are struck off as they are seen, so they need not trigger at the same time. A
            // role without such skills is done at once.
            std::erase_if(waiting, [&](int id) { return AbilityOf(unit, id).isTriggering; });
            return waiting.empty();
        };
        EXPECT_TRUE(RunUntil(hasCastAll, SECONDS_OF_A_FEW_SCRIPT_ROUNDS))
            << role.Name << " never cast " << testing::PrintToString(waiting);
        // Gives the last cast time to take effect and log its errors before the next fight begins.
        RunSeconds(SECONDS_TO_LAND);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ShippedRolesTest,
                         testing::Values(RoleType::Player, RoleType::Partner, RoleType::MonsterNormal,
                                         RoleType::MonsterElite, RoleType::MonsterBoss),
                         [](const auto& type) { return std::string(EnumName(type.param)); });

}  // namespace
}  // namespace hx

/*
 * Checks how formula text is parsed and computed, and where its named parameters get their values.
 * Text becomes an Expression through ExpressionHelper; its parameters must be filled before
 * GetValue computes the result. The first tests fill them from a fixed table, while the fight
 * tests let ExpressionHandler read them from an action flow and a target. Many expected values
 * differ from ordinary arithmetic and are pinned on purpose.
 */
#include <map>

#include "battle/base/formula/expression_helper.h"
#include "battle/data/formula/expression_handler.h"
#include "support/fight_test.h"

namespace hx {
namespace {

// Fills each parameter by name; a name missing from the table makes at() throw and fails the test.
// The entries max, inf and 0x10 show that such text can be read as a name: 0x10 gives 8 here, not
// 16.
double ValueOf(std::string_view text) {
    const std::map<std::string, double> inputs{{"a", 10}, {"b", 2}, {"c", 3}, {"max", 100}, {"inf", 7}, {"0x10", 8}};
    Expression formula = ExpressionHelper::TryEvaluate(text);
    for (Parameter& parameter : formula.Parameters) parameter.Value = inputs.at(parameter.Name);
    return formula.GetValue();
}

using Cases = std::vector<std::pair<const char*, double>>;

void ExpectValues(const Cases& cases) {
    for (const auto& [text, value] : cases) EXPECT_NEAR(ValueOf(text), value, 1e-6) << text;
}

// Equal operators group to the right: 10-2-3 is 10-(2-3), or 11, and 12/6/2 is 12/(6/2), or 4.
// Brackets change that, as 10-(2)-3 gives 5. The power sign binds loosest, so 2+3^2 is (2+3)^2, or
// 25. A missing left operand counts as 0 before a minus and as 1 before a division, so /4 is 0.25.
TEST(Formula, SplitsInTableOrderAndGroupsToTheRight) {
    ExpectValues({{"2*(3+4)", 14},
                  {"(3+4)*2", 14},
                  {"1-(3+4)*2", -13},
                  {"(a+b)/2", 6},
                  {" 2 * a + a ", 30},
                  {"10-2-3", 11},
                  {"10-(2)-3", 5},
                  {"12/6/2", 4},
                  {"2+3^2", 25},
                  {"2*3^2", 36},
                  {"-5", -5},
                  {"/4", 0.25},
                  {"1.5e2", 150},
                  {"inf", 7},
                  {"0x10", 8},
                  {"max(a,b)*2", 20},
                  {"2*(max(a,b))", 20},
                  {"a*1.5+(max(b,2)*c)-10", 11}});
}

// In the first case max is read as the parameter worth 100, giving 2*100, although max(a,b)*2
// above gives 20. A parser change that brings these results closer to ordinary arithmetic would
// change the values of existing formulas.
TEST(Formula, OddBracketShapesKeepTheValuesThatTablesRelyOn) {
    ExpectValues({{"2*max(a,b)", 200}, {"-(a)", 0}, {"(a)+(b)*c", 60}, {"10+c*(1+b)", 40}, {"b<-1", 0}});
}

TEST(Formula, ComparesAndCallsFunctions) {
    ExpectValues({{"b>=2", 1},          {"b>2", 0},
                  {"b<=2", 1},          {"b<2", 0},
                  {"1.00005==1", 1},    {"1.0002==1", 0},
                  {"0.5&&3", 1},        {"0&&3", 0},
                  {"0.5&&0-1", 0},      {"a>b&&b>c", 0},
                  {"round(2.5)", 2},    {"round(3.5)", 4},
                  {"round(-2.5)", -2},  {"floor(2.7)", 2},
                  {"ceiling(2.1)", 3},  {"sqrt(9)", 3},
                  {"abs(b-a)", 8},      {"ln(e)", 1},
                  {"min(a,b)", 2},      {"sin(pi/2)", 1},
                  {"cos(pi)", -1},      {"tan(pi/4)", 1},
                  {"asin(1)", PI / 2},  {"acos(1)", 0},
                  {"atan(1)", PI / 4},  {"atan2(1,0)", PI / 2},
                  {"selfHasBuff(1)", 0}});
}

TEST(Formula, LiteralsAreSinglePrecisionAndNamesAreListedOnce) {
    EXPECT_EQ(ValueOf("0.1"), double{0.1f});
    EXPECT_EQ(ExpressionHelper::TryEvaluate("a*a").Parameters.size(), 1);
    // TryEvaluate keeps the space inside a name, while TryEvaluateReference removes it, so the two
    // give different parameter names for the same text.
    EXPECT_EQ(ExpressionHelper::TryEvaluate("self ATK").Parameters[0].Name, "self ATK");
    EXPECT_EQ(ExpressionHelper::TryEvaluateReference("self ATK")->Parameters[0].Name, "selfATK");
    // Gives the inner sum 3+4, not the whole formula's 14.
    EXPECT_EQ(ExpressionHelper::TryEvaluate("2*(3+4)").Evaluate(2, {}, {}), 7);
    EXPECT_THAT([] { Expression().GetValue(); }, ThrowsError("No operations to evaluate."));
}

TEST(Formula, WhatCannotBeEvaluatedIsRefusedAtLoad) {
    std::string longSum = "1";
    // Makes a sum of 19 terms.
    for (int term = 0; term < 18; ++term) longSum += "+1";
    // Nesting this deep must end in an ordinary error and not exhaust the stack.
    const std::string deep = std::string(5000, '(') + "1" + std::string(5000, ')');
    LogCapture log;
    // The refused texts include wrong argument counts, eight different names, a number too large
    // for single precision, and a name of 62 characters. The list of names skips e because it is a
    // constant and would not add a parameter.
    for (const std::string& text : std::vector<std::string>{"*2", "a*-1", "max(1)", "max(1,2,3,4)", "a+b+c+d+f+g+h+i",
                                                            "1e99", longSum, deep, std::string(62, 'x')}) {
        EXPECT_THAT([&] { ExpressionHelper::TryEvaluate(text); }, ThrowsError("Error evaluating expression: " + text));
        // Taking the errors also clears them, so each text must log exactly two of its own.
        EXPECT_EQ(log.TakeErrors(""), 2);
    }
}

class BattleFormula : public FightTest {
protected:
    // Reads the target's components afresh on every call, so the target must still exist; the
    // other units are reached through the flow and may be gone.
    float Deal(std::string_view text, const ActionFlow& flow, Entity target) {
        return ExpressionHandler::DealExpression(flow, Get<AttributeComponent>(target), Get<CombatComponent>(target),
                                                 ExpressionHelper::TryEvaluate(text), lookup);
    }
};

TEST_F(BattleFormula, EveryParameterReadsItsOwnPartOfTheFight) {
    StartFight(R"(
buffTypes: [{BuffId: 100, IsPositive: true, RefreshType: ReplaceOld}]
buffs: [{BuffUniqueId: 100, BuffId: 100, DestroyType: Never}])");
    const Entity owner = AddUnit(ARCHER, {0, 0});
    // The distance from the owner is 30 and 40 along the axes, so its square is 900 + 1600 = 2500.
    const Entity target = AddUnit(DUMMY, {30, 40});
    const Entity other = AddUnit(GUARD, {-50, 0});
    RunFrames();
    AddBuff(other, 100);

    auto& self = Get<AttributeComponent>(owner);
    self.HP = 25;
    self.Shield = 6;
    self.EarnedMaxShieldPoint = 7;
    // The flow captures the owner's values at this point. The changes that follow must not show in
    // selfHP, selfShieldPoint or selfATK, which stay at 25, 6 and 10. By contrast selfHasShield
    // reads the live shield, now 0.
    ActionFlow flow = FlowFrom(owner, target);
    self.HP = 99;
    self.Shield = 0;
    self.SetValue(AttributeType::AP, 500);

    // One unit plays all three roles, so the damageTarget and otherTarget parameters must read
    // from it and not from the target passed to Deal.
    flow.actionPointOtherEntity = flow.damageTargetEntity = flow.specialEntity = other;
    flow.buffStackCount = 3;
    flow.skillLevel = 4;
    flow.finalNum = 55;
    flow.triggerFromSkillId = 66;
    flow.damageIsCrit = true;
    flow.damageType = DamageType::Frost;
    auto& victim = Get<AttributeComponent>(target);
    victim.SetValue(AttributeType::MaxHP, 200);
    victim.SetValue(AttributeType::AP, 12);
    victim.HP = 80;
    victim.Shield = 8;
    victim.EarnedMaxShieldPoint = 9;
    Get<CombatComponent>(target).roleType = RoleType::MonsterElite;
    Get<UnitUidComponent>(target).summonFromInstId = 1;
    Get<AttributeComponent>(other).HP = 10;
    Get<CombatComponent>(other).hasDebuff = true;
    Get<CombatComponent>(owner).targetEntity = target;
    Get<UnitBrain>(owner).SetState(UnitBrainState::Attack);

    const Cases parameters{{"selfHP", 25},
                           {"selfMaxHP", 100},
                           {"selfATK", 10},
                           {"selfHpPercent", 0.25},
                           {"selfHPPercent", 0.25},
                           {"selfShieldPoint", 6},
                           {"selfEarnedMaxShieldPoint", 7},
                           {"selfHasShield", 0},
                           {"selfBrainState", 3},
                           {"selfIsVisible", 1},
                           {"jobLevel", 2},
                           {"targetHP", 80},
                           {"targetMaxHP", 200},
                           {"targetATK", 12},
                           {"targetHpPercent", 0.4},
                           {"targetHPPercent", 0.4},
                           {"targetIsEliteOrBoss", 1},
                           {"targetHasShield", 1},
                           {"targetShieldPoint", 8},
                           {"targetEarnedMaxShieldPoint", 9},
                           {"targetIsNotReviving", 1},
                           {"targetIsFriend", 0},
                           {"targetIsSummon", 1},
                           {"targetIsMyCombatTarget", 1},
                           {"targetDistanceSQ", 2500},
                           {"buffStackCount", 3},
                           {"skillLevel", 4},
                           {"SkillLevel", 4},
                           {"finalNum", 55},
                           {"isTriggerFromSkill", 66},
                           {"damageIsCrit", 1},
                           {"damageType", 6},
                           {"damageTargetHasDebuff", 1},
                           {"damageTargetIsFriend", 1},
                           {"damageTargetIsSpecialTarget", 1},
                           {"damageTargetHpPercent", 0.1},
                           {"otherTargetHPPercent", 0.1}};
    // Ties the table to the registered handlers: adding a handler without a case here fails the
    // test.
    EXPECT_EQ(ExpressionHandler::GetParameters().handlers.size(), parameters.size());
    for (const auto& [name, value] : parameters) EXPECT_NEAR(Deal(name, flow, target), value, 1e-3) << name;
    EXPECT_EQ(Deal("otherHasBuff(100)", flow, target), 1);
    EXPECT_EQ(Deal("selfHasBuff(100)", flow, target), 0);
    // Names are case-sensitive: targetHP is known, targetHp is not.
    EXPECT_THAT([&] { Deal("targetHp", flow, target); }, ThrowsError("不支持的表达式类型:targetHp"));

    // Once these units are gone, parameters that depend on them must give 0 and not fail or return
    // old values. The target stays because Deal needs its components.
    world.Destroy(owner);
    world.Destroy(other);
    for (const char* name :
         {"jobLevel", "selfIsVisible", "targetDistanceSQ", "damageTargetHpPercent", "otherHasBuff(100)"}) {
        EXPECT_EQ(Deal(name, flow, target), 0) << name;
    }
}

}  // namespace
}  // namespace hx

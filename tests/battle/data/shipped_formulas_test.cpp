#include <cmath>

#include "battle/base/battle_define.h"
#include "battle/combat/battle_context.h"
#include "config/battle/buff_template.h"
#include "config/battle/skill_effect_template.h"
#include "support/fight_test.h"

namespace hx {
namespace {

using ShippedFormulas = FightTest;

TEST_F(ShippedFormulas, EachGivesANumberInAFight) {
    StartShippedFight();
    const Entity hero = AddUnit(BattleDefine::WeaponTypeToPlayerTemplateId.at(WeaponType::Sword), {0, 0});
    const Entity monster = AddUnit(BattleDefine::ROLEID_SHIRENHUA_1, {9, 0});
    RunFrames();
    ActionFlow flow = FlowFrom(hero, monster);
    flow.damageTargetEntity = flow.actionPointOtherEntity = monster;
    flow.buffStackCount = 1;
    flow.finalNum = 10;

    int evaluated = 0;
    const auto check = [&](const ExpressionReference& formula, int rowId) {
        if (!formula) return;
        EXPECT_TRUE(std::isfinite(EvaluateOn(lookup, *formula, flow, monster))) << "row " << rowId;
        ++evaluated;
    };
    for (const auto& row : SkillEffectTemplateManager::Instance().Rows()) {
        check(SkillEffectTemplateAsset::Instance().GetItemTemplate(row.SkillEffectId).expressionParserReference,
              row.SkillEffectId);
    }
    for (const auto& row : BuffTemplateManager::Instance().Rows()) {
        const BuffTemplateData& buff = BuffTemplateAsset::Instance().GetItemTemplate(row.BuffUniqueId);
        check(buff.expressionParserReference, row.BuffUniqueId);
        check(buff.expressionTriggerConditionReference, row.BuffUniqueId);
        check(buff.expressionPreTriggerConditionReference, row.BuffUniqueId);
    }
    EXPECT_GT(evaluated, 0);
}

}  // namespace
}  // namespace hx

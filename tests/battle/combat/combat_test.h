#pragma once

#include "battle/combat/actions/action_system.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "support/fight_test.h"

namespace hx {

/// A fight between a hero at the origin and a dummy beside it, neither of which moves or strikes by itself.
class CombatTest : public FightTest {
protected:
    static constexpr int NO_ATTACK = 3;
    static constexpr int HIT = 1;

    explicit CombatTest(const std::string& rows) {
        StartFight(rows);
        hero = AddIdler(HERO, {0, 0});
        foe = AddIdler(DUMMY, {1.5f, 0});
    }

    /// A unit that has its body already, stays in its place and has no skills but the given ones.
    Entity AddIdler(int roleId, Vec2 position, const std::vector<int>& skills = {}) {
        CharacterInitData data = UnitData(roleId, position);
        data.attributeContainer.SetValue(AttributeType::MS, 0);
        data.skillDatas = {{NO_ATTACK, 1}};
        for (const int skill : skills) data.skillDatas.push_back({skill, 1});
        const Entity unit = scene->AddCharacter(data);
        RunFrames();
        return unit;
    }

    /// Resolves effects at once, without a frame.
    void Apply(ActionFlow flow, const IdList& effects, const IdList& buffs = {}) {
        flow.LoadEffects(effects, buffs);
        world.GetSystem<ActionSystem>().DoEffectAndBuff(effects, buffs, flow, false);
    }
    void Cast(Entity owner, Entity target, const IdList& effects, const IdList& buffs = {}) {
        Apply(FlowFrom(owner, target), effects, buffs);
    }
    void Strike(Entity owner, Entity target, const IdList& effects = {HIT}) {
        Apply(AttackFrom(owner, target), effects);
    }

    ActionFlow AttackFrom(Entity owner, Entity target) const {
        ActionFlow flow = FlowFrom(owner, target);
        flow.skillType = SkillType::MeleeAttack;
        return flow;
    }

    static AttributeComponent& Stats(Entity unit) { return Get<AttributeComponent>(unit); }
    static bool IsAlive(Entity unit) { return Get<CombatComponent>(unit).isAlive; }
    static UnitBrainState StateOf(Entity unit) { return Get<UnitBrain>(unit).State(); }
    static size_t BuffCount(Entity unit) { return Get<BuffManagerComponent>(unit).allBuffs.size(); }

    Entity hero;
    Entity foe;
};

}  // namespace hx

/*
 * Covers the life of buffs on a single hero: how a new one stacks, replaces, is refused or cancels
 * another, and what is left when it ends. Apply adds buffs by unique id, and Held lists what the
 * unit's manager then carries, in order, as pairs of id and stacks. The rules for refreshing
 * belong to the kind, BuffId, while the tests name single rows, BuffUniqueId, so two rows of one
 * kind refresh each other.
 */
#include "battle/combat/weather_system.h"
#include "battle/data/records/auto_destroy_component.h"
#include "battle/data/records/buffs/buff_component.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "battle/data/records/skills/action_point_component.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "support/fight_test.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// These are unique ids, not kinds: CHILL is row 10021 of kind 1002, and MIGHT and GREAT_MIGHT are
// both of kind 100.
enum Buff { MIGHT = 100, GREAT_MIGHT, WARD, FIRE, SEPARATE, FROZEN, BROKEN, BURN = 1001, POISON = 1004, CHILL = 10021 };

constexpr const char* ROWS = R"(
triggers: [{TriggerId: 100, TriggerType: ActionPoint, ActionPointType: AttackPostReceiveDamage, TriggerRate: 10000}]
buffTypes:
  - {BuffId: 100, IsPositive: true, RefreshType: AddStackOnly, MaxBuffStack: 3}
  - {BuffId: 102, IsPositive: true, RefreshType: ReplaceOld}
  - {BuffId: 103, RefreshType: AddStackOnly, MaxBuffStack: 9, CounteractBuffId: 1002, ResistBuffId: 102}
  - {BuffId: 104, RefreshType: Independency}
  - {BuffId: 105, RefreshType: ReplaceOld}
  - {BuffId: 106, RefreshType: ParamOverlay}
  - {BuffId: 1001, RefreshType: ReplaceOld}
  - {BuffId: 1004, RefreshType: ReplaceOld}
  - {BuffId: 1002, RefreshType: AddStackRefreshTime, MaxBuffStack: 4, FullStackReplaceBuffId: 105,
     AssetPath: Assets/Package/Test/Stacking.prefab, RefreshSkinWithStack: true, FadeTimeWhenDestroy: 0.5}
buffs:
  - &might {BuffUniqueId: 100, BuffId: 100, TargetAttribute: APUpRate_battleBuff, UpdateTiming: WhenAdd,
            Expression: buffStackCount/2, DestroyType: CountDown, LifeTime: 1}
  - {<<: *might, BuffUniqueId: 101}
  - {BuffUniqueId: 102, BuffId: 102, DestroyType: Never, TriggerId: 100}
  - {BuffUniqueId: 103, BuffId: 103, DestroyType: Never}
  - {BuffUniqueId: 104, BuffId: 104, DestroyType: Never}
  - {BuffUniqueId: 105, BuffId: 105, DestroyType: Never}
  - {BuffUniqueId: 106, BuffId: 106, DestroyType: Never}
  - {BuffUniqueId: 1001, BuffId: 1001, DestroyType: Never}
  - {BuffUniqueId: 1004, BuffId: 1004, DestroyType: Never}
  - {BuffUniqueId: 10021, BuffId: 1002, DestroyType: Never}
)";

class Buffs : public FightTest {
protected:
    Buffs() {
        StartFight(ROWS);
        unit = AddUnit(HERO, {0, 0});
        RunFrames();
    }

    void Apply(std::initializer_list<int> buffs) {
        for (const int buff : buffs) AddBuff(unit, buff);
    }

    /// Each buff's id and stack count.
    std::vector<std::pair<int, int>> Held() const {
        std::vector<std::pair<int, int>> held;
        for (const Entity entity : Manager().allBuffs)
            held.emplace_back(Get<BuffComponent>(entity).buffUniqueId, Get<BuffComponent>(entity).buffStackCount);
        return held;
    }

    BuffManagerComponent& Manager() const { return Get<BuffManagerComponent>(unit); }

    Entity unit;
};

TEST_F(Buffs, AStackedAndCappedBuffLeavesTheAttributeAtItsBase) {
    Apply({MIGHT, MIGHT, MIGHT, MIGHT, MIGHT});
    RunFrames(2);
    EXPECT_THAT(Held(), ElementsAre(Pair(MIGHT, 3)));
    // Five were applied but the kind stops at three, so the bonus is 3/2 and 10 becomes 25. The
    // division must keep its fraction; a whole 1 would give 20.
    EXPECT_EQ(Get<AttributeComponent>(unit).FinalAP(), 25);
    RunSeconds(1.1f);
    EXPECT_THAT(Held(), IsEmpty());
    // Back to exactly 10, so the buff's share is taken out in full and nothing of the refused
    // stacks stays behind.
    EXPECT_EQ(Get<AttributeComponent>(unit).FinalAP(), 10);
}

TEST_F(Buffs, ResistBeatsCounteractWhichBeatsRefresh) {
    Apply({FIRE, CHILL, CHILL, FIRE});
    // The second FIRE is used up in taking one of the two CHILL stacks away, and so adds none to
    // its own.
    EXPECT_THAT(Held(), ElementsAre(Pair(FIRE, 1), Pair(CHILL, 1)));
    Apply({FIRE, FIRE});
    // The first of these removes the last CHILL, and the second, with nothing left to cancel,
    // stacks.
    EXPECT_THAT(Held(), ElementsAre(Pair(FIRE, 2)));
    Apply({CHILL, WARD, FIRE});
    // WARD stops the FIRE before it can do either, so both the CHILL and the two stacks of FIRE
    // are untouched.
    EXPECT_THAT(Held(), ElementsAre(Pair(FIRE, 2), Pair(CHILL, 1), Pair(WARD, 1)));
}

TEST_F(Buffs, AFullStackBecomesItsReplacementAndItsVisualFades) {
    Apply({CHILL, CHILL});
    // The entity is remembered now, because the manager's list no longer holds it once FROZEN has
    // taken its place.
    const Entity chill = Manager().allBuffs.front();
    RunFrames();
    Apply({CHILL});
    // The skin follows the stack count, here three; one more reaches the maximum of four and turns
    // the buff into FROZEN.
    EXPECT_EQ(world.Attached<Transform>(chill)->GetObject().GetComponent<SkeletonAnimation>()->GetSkeleton().SkinName(),
              "3ceng");
    Apply({CHILL});
    EXPECT_THAT(Held(), ElementsAre(Pair(FROZEN, 1)));
    // The buff has already left the list, but its entity stays for the fade of 0.5: still there
    // after 0.4 and gone after 0.6.
    RunSeconds(0.4f);
    EXPECT_TRUE(world.Has<AutoDestroyComponent>(chill));
    RunSeconds(0.2f);
    EXPECT_FALSE(world.Exists(chill));
}

TEST_F(Buffs, WeatherAndImmunityRefuseOrHastenThem) {
    auto& combat = Get<CombatComponent>(unit);
    WeatherSystem::weatherType = WeatherType::Rainy;
    combat.ResolveBan(BehaviourType::ResistPoison);
    // Rain refuses BURN and the ban refuses POISON, so neither is in the list checked below.
    Apply({BURN, POISON});
    auto& immunity = Get<NegativeBuffImmunity>(unit);
    // The lock turns FROZEN away but lets WARD through, because that one is positive. It must be
    // released with the same key.
    immunity.Lock(SWING);
    Apply({FROZEN, WARD});
    EXPECT_THAT(Held(), ElementsAre(Pair(WARD, 1)));

    immunity.Unlock(SWING);
    WeatherSystem::weatherType = WeatherType::Snowy;
    Apply({BURN, CHILL, SEPARATE, SEPARATE});
    // Snow gives CHILL two stacks for one application. SEPARATE appears twice because its kind
    // never merges.
    EXPECT_THAT(Held(),
                ElementsAre(Pair(WARD, 1), Pair(BURN, 1), Pair(CHILL, 2), Pair(SEPARATE, 1), Pair(SEPARATE, 1)));
}

TEST_F(Buffs, ARefreshByAnAttackKeepsTheOldTemplateAndIsStillNoAttack) {
    Apply({MIGHT});
    ActionFlow attack = FlowFrom(unit, unit);
    attack.skillType = SkillType::MeleeAttack;
    attack.finalNum = 77;
    Manager().AddBuff(unit, GREAT_MIGHT, attack, lookup);

    Entity buff;
    // Being of one kind, GREAT_MIGHT refreshes the buff that is there instead of joining it, so it
    // cannot be found under its own id.
    EXPECT_FALSE(Manager().TryGetBuff(GREAT_MIGHT, buff, lookup));
    ASSERT_TRUE(Manager().TryGetBuff(MIGHT, buff, lookup));
    const ActionFlow& flow = Get<BuffComponent>(buff).actionFlow;
    // The numbers come from the newer flow, but its marks as an attack do not: otherwise what the
    // buff does later would set off attack hooks as though it were a blow.
    EXPECT_EQ(flow.finalNum, 77);
    EXPECT_FALSE(flow.isAttack());
    EXPECT_FALSE(flow.canTriggerAttackActionPoint);
    EXPECT_EQ(flow.triggerFromBuffId, MIGHT);
}

TEST_F(Buffs, AHookListensOnlyWhileItsBuffLasts) {
    Apply({WARD});
    const Entity ward = Manager().allBuffs.front();
    // A reference into the live list, so the same name shows the buff's entry and, after the
    // removal, its absence.
    const auto& listeners = Get<ActionPointComponent>(unit).GetListeners(ActionPointType::AttackPostReceiveDamage);
    EXPECT_THAT(listeners, ElementsAre(ward));
    Manager().RemoveBuff(unit, ward, Get<BuffComponent>(ward), lookup);
    EXPECT_THAT(listeners, IsEmpty());
    // Applied twice, since the refresh type of a kind matters once a buff of that kind is held;
    // the error names the row.
    EXPECT_THAT([&] { Apply({BROKEN, BROKEN}); }, ThrowsError("BuffUniqueId: 106"));
}

}  // namespace
}  // namespace hx

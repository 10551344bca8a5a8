#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/ability_component.h"
#include "battle/scene/ecs_scene.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "support/engine_test.h"

namespace hx {

/// A battle scene without lineup, HUD or journey. It notes how the fight ended and goes no further.
class FightScene final : public ECSScene {
public:
    void PlayLevelUpEffect() override {}
    void OnCheckReward(bool /*isWin*/) override {}
    void OnFightSettlementFlowEnd() override { StateType = BattleStateType::WantEnd; }

private:
    void OnAwake() override {
        ECSScene::OnAwake();
        LinkFaces();
    }
    Task<> OnStart() override { co_return; }
};

/// A fight on the real systems, without a window and at 60 frames a second. Its tables, figure and templates are the
/// small ones of fight_test.yaml. Unless a test loads other waves, one that is never due keeps the fight from ending.
class FightTest : public EngineTest {
protected:
    /// Every role has 10 attack and 100 HP, a radius of 0.5, and a speed of 4. The dummy neither walks nor strikes.
    enum Role { HERO = 1, GUARD, ARCHER, SLIME, DUMMY, CHICK };
    /// The first two deal the attack power, once a second: one at a reach of 1, one with an arrow at a reach of 6.
    /// The third is an attack that never fires.
    enum Skill { SWING = 1, SHOOT, HOLD_BACK };

    FightTest();
    ~FightTest() override;

    /// Loads the tables, with `moreRows` laid out as their part of fight_test.yaml, and enters the Battling phase.
    void StartFight(const std::string& moreRows = "{}");
    /// The same with the shipped package and its tables, in a developer's fight: it has no waves and never ends.
    void StartShippedFight();
    /// Cleans the field and starts again, as the next day would.
    void StartNextFight();

    /// The shipped package and its tables, without a fight.
    void LoadShippedPackage();
    /// Composes the battle's systems and a scene without lineup into `world`, which it links, and enters the Battling
    /// phase there; a developer's fight has no waves. The world is lent to the battle meanwhile, so that the statics
    /// name it. The player's record must be made first.
    static Ref<FightScene> ComposeFight(World& world, bool isDevelopers);
    /// The record of a player with a fixed start to its chances.
    static void MakePlayer();

    /// The unit's side and, unless any are given, its skills go by its role. It gets its body in the next frame.
    Entity AddUnit(int roleId, Vec2 position, const std::vector<int>& skills = {});
    /// What AddUnit would pass to the scene, for a test to change first.
    static CharacterInitData UnitData(int roleId, Vec2 position);

    /// The flow of a level 1 skill without effects.
    ActionFlow FlowFrom(Entity owner, Entity target) const;
    void AddBuff(Entity unit, int buffUniqueId);
    /// Takes all its HP, by the path of any other damage, in the next frame.
    void Kill(Entity unit);

    template <class Record>
    static Record& Get(Entity entity) {
        return World::Default().Get<Record>(entity);
    }
    template <class Record>
    static Record& Single() {
        return World::Default().Singleton<Record>();
    }
    static Vec3 PositionOf(Entity entity) { return Get<LocalTransform>(entity).position; }
    static int HpOf(Entity unit) { return Get<AttributeComponent>(unit).HP; }
    static Entity SkillOf(Entity unit, int skillUniqueId);
    static AbilityComponent& AbilityOf(Entity unit, int skillUniqueId) {
        return Get<AbilityComponent>(SkillOf(unit, skillUniqueId));
    }

    World& world = World::Default();
    ComponentLookupContainer lookup{world};
    Ref<FightScene> scene;

private:
    void StartSystems(bool isDevelopers);
    static void EnterBattling(FightScene& scene);
};

}  // namespace hx

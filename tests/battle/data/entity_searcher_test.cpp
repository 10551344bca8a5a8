#include "battle/data/entity_searcher.h"

#include "battle/data/records/bullets/bullet_collision_data.h"
#include "engine/navigation/spatial_partition.h"
#include "support/fight_test.h"

namespace hx {
namespace {

using Trend = SkillTargetSelectTrendType;

class Searches : public FightTest {
protected:
    Searches() { StartFight(); }

    Entity Enemy(float x, ArmorType armor = ArmorType::Cloth, int hp = 0) {
        CharacterInitData enemy = UnitData(DUMMY, {x, 0});
        enemy.armorType = armor;
        enemy.bornHp = hp;
        return scene->AddCharacter(enemy);
    }

    Entity Nearest(Trend trend, float reach) {
        EntitySearcher::FindNearestEnemyAction search{
            .lookup = lookup, .trendTypeInt = static_cast<int>(trend), .triggerDistanceSQ = reach * reach};
        Single<SpatialPartition>().Scan(search);
        return search.Target;
    }
};

TEST_F(Searches, WithinReachATrendBeatsDistance) {
    const Entity nearest = Enemy(2);
    const Entity plated = Enemy(4, ArmorType::Plate);
    const Entity wounded = Enemy(6, ArmorType::Leather, 5);
    RunFrames();
    EXPECT_EQ(Nearest(Trend::None, 10), nearest);
    EXPECT_EQ(Nearest(Trend::Plate, 10), plated);
    EXPECT_EQ(Nearest(Trend::Plate, 3), nearest);
    EXPECT_EQ(Nearest(Trend::Leather, 10), nearest);
    EXPECT_EQ(Nearest(Trend::MinHPPercent, 10), wounded);

    Get<CombatComponent>(nearest).Ban(static_cast<int>(BehaviourType::CantBeSelect));
    EXPECT_EQ(Nearest(Trend::None, 10), plated);
}

TEST_F(Searches, ALaterEnemyWinsWhenItIsOnlyALittleFurther) {
    Enemy(3);
    const Entity later = Enemy(-3.05f);
    RunFrames();
    EXPECT_EQ(Nearest(Trend::None, 0), later);
}

TEST_F(Searches, ACampSearchAppliesItsConditionsAndStopsWhenFull) {
    for (int i = 0; i < 70; ++i) Enemy(2.f * static_cast<float>(i), ArmorType::Cloth, i < 5 ? 1 : 0);
    RunFrames();
    for (const auto& [conditions, count] : {std::pair{0, 63}, {2, 5}, {6, 0}}) {
        EntitySearcher::GetAliveEntitiesWithCamp search{lookup, CollisionFilterType::Enemy, UnitCampType::Blue, true,
                                                        conditions};
        Single<SpatialPartition>().Scan(search);
        EXPECT_EQ(search.targets.size(), count);
    }
}

TEST_F(Searches, ABounceSkipsWhatItsParentHitButTakesTheDying) {
    const Entity first = Enemy(1);
    const Entity second = Enemy(3);
    const Entity dying = Enemy(5);
    RunFrames(2);
    Get<CombatComponent>(dying).MarkDead();
    BulletCollisionData memory;
    memory.AddCollision(1, std::array{first, second, first}, 0.5f);
    memory.CopyCollision(1, 2);
    memory.RemoveBullet(1);
    memory.AddCollision(3, dying, 0.5f);
    EXPECT_EQ(memory.TryGetHitCount(2), 2);
    EXPECT_EQ(memory.TryGetHitCount(3), 1);

    EntitySearcher::GetBounceNextAction search{.lookup = lookup,
                                               .collisionData = memory,
                                               .bulletId = 2,
                                               .searchDistanceSQ = 36,
                                               .filterType = CollisionFilterType::Enemy};
    Single<SpatialPartition>().QuerySphere(VEC_ZERO, 6, search);
    EXPECT_EQ(search.target, dying);
}

}  // namespace
}  // namespace hx

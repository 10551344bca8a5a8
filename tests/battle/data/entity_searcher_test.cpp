/*
 * Runs enemy, camp and bounce searches against units in a running fight and checks which one each
 * search picks. Each test adds enemies, runs frames, and then hands a search object to the spatial
 * partition, which feeds it agents; the answer is read back from the object. Nearest-enemy
 * searches are also run over the camp roster, which must give the same target. The roster needs a
 * Refresh before each comparison so that it reflects the current world.
 */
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

    // Units stand on the x axis, so x alone sets their distance from the origin. An hp of 0 does
    // not mean a dead unit: the tests below find such enemies alive and less wounded than one born
    // with 5.
    Entity Enemy(float x, ArmorType armor = ArmorType::Cloth, int hp = 0) {
        CharacterInitData enemy = UnitData(DUMMY, {x, 0});
        enemy.armorType = armor;
        enemy.bornHp = hp;
        return scene->AddCharacter(enemy);
    }

    /// Checks that the roster's scan of the enemy camp, which learns who is targetable once a pass, agrees.
    Entity Nearest(Trend trend, float reach) {
        // A search keeps its result in itself, so each run starts from a fresh copy of this one.
        // The reach is squared because the search takes a squared distance.
        const EntitySearcher::FindNearestEnemyAction blank{.lookup = lookup,
                                                           .selfCampType = UnitCampType::Blue,
                                                           .trendTypeInt = static_cast<int>(trend),
                                                           .triggerDistanceSQ = reach * reach};
        EntitySearcher::FindNearestEnemyAction search = blank;
        Single<SpatialPartition>().Scan(search);
        roster.Refresh(lookup);
        // One Refresh serves both scans. The second may use what the first learned about who is
        // targetable, and must still give the same target.
        for (const char* scan : {"first", "second"}) {
            EntitySearcher::FindNearestEnemyAction listed = blank;
            listed.ScanEnemies(roster);
            EXPECT_EQ(listed.Target, search.Target) << "the roster's " << scan << " scan in a pass";
        }
        return search.Target;
    }

    /// What a scan of every agent gives for a camp, in the scan's order.
    static std::vector<std::tuple<Entity, Vec3, float>> Scanned(UnitCampType side) {
        struct Listing {
            UnitCampType side;
            std::vector<std::tuple<Entity, Vec3, float>> found;
            // Returning false keeps the scan going; true would cut the listing short.
            bool Execute(Entity entity, const AgentBody&, const AgentShape& shape, const LocalTransform& transform) {
                const UnitCamp* camp = World::Default().TryGet<UnitCamp>(entity);
                if (camp && camp->camp == side) found.emplace_back(entity, transform.position, shape.radius);
                return false;
            }
        } listing{side, {}};
        Single<SpatialPartition>().Scan(listing);
        return listing.found;
    }

    // Lists in roster order, so the comparison with Scanned covers order, position and radius and
    // not just membership.
    static std::vector<std::tuple<Entity, Vec3, float>> Listed(EntitySearcher::CampRoster& roster, UnitCampType side) {
        std::vector<std::tuple<Entity, Vec3, float>> found;
        for (const auto& member : roster.Camp(side)) found.emplace_back(member.entity, member.position, member.radius);
        return found;
    }

    EntitySearcher::CampRoster roster;
};

TEST_F(Searches, ARosterListsWhatAScanFindsAsUnitsMoveComeAndGo) {
    const Entity first = Enemy(2);
    const Entity second = Enemy(4);
    RunFrames();
    const auto expectScanned = [&](const char* step) {
        roster.Refresh(lookup);
        for (const UnitCampType side : {UnitCampType::Red, UnitCampType::Blue}) {
            EXPECT_EQ(Listed(roster, side), Scanned(side)) << step;
        }
    };
    expectScanned("at first");
    EXPECT_EQ(roster.Camp(UnitCampType::Red).size(), 2);

    // Components are written directly and no frame is run, so Refresh itself has to pick up the
    // new position and radius.
    Get<LocalTransform>(second).position.x = 7;
    Get<AgentShape>(first).radius = 0.25f;
    expectScanned("moved and shrunk");
    const Entity third = Enemy(-3);
    RunFrames();
    expectScanned("one more");
    World::Default().Destroy(first);
    RunFrames();
    expectScanned("one fewer");
    // The third enemy must still be last. Filling the gap left by the first with the last member
    // would give third, second, and fail here.
    EXPECT_EQ(std::get<0>(Listed(roster, UnitCampType::Red).back()), third);
}

TEST_F(Searches, WithinReachATrendBeatsDistance) {
    const Entity nearest = Enemy(2);
    const Entity plated = Enemy(4, ArmorType::Plate);
    const Entity wounded = Enemy(6, ArmorType::Leather, 5);
    RunFrames();
    EXPECT_EQ(Nearest(Trend::None, 10), nearest);
    EXPECT_EQ(Nearest(Trend::Plate, 10), plated);
    // The plated unit at 4 lies outside a reach of 3, so the trend finds no match and the nearest
    // unit is the fallback.
    EXPECT_EQ(Nearest(Trend::Plate, 3), nearest);
    // The leather unit at 6 is within reach, yet this trend still gives the nearest unit.
    EXPECT_EQ(Nearest(Trend::Leather, 10), nearest);
    EXPECT_EQ(Nearest(Trend::MinHPPercent, 10), wounded);

    // The ban takes the unit at 2 out of the choice, so the next one, at 4, is found. Nearest
    // refreshes the roster, so what it learned earlier about this unit must not linger.
    Get<CombatComponent>(nearest).Ban(static_cast<int>(BehaviourType::CantBeSelect));
    EXPECT_EQ(Nearest(Trend::None, 10), plated);
}

// With a reach of 0 neither enemy is within reach, yet one is still found, so reach does not limit
// the plain nearest choice. The one at 3.05 replaces the one at 3 because it comes later and the
// gap is small; a strict comparison would keep the first.
TEST_F(Searches, ALaterEnemyWinsWhenItIsOnlyALittleFurther) {
    Enemy(3);
    const Entity later = Enemy(-3.05f);
    RunFrames();
    EXPECT_EQ(Nearest(Trend::None, 0), later);
}

TEST_F(Searches, ACampSearchAppliesItsConditionsAndStopsWhenFull) {
    for (int i = 0; i < 70; ++i) Enemy(2.f * static_cast<float>(i), ArmorType::Cloth, i < 5 ? 1 : 0);
    RunFrames();
    // Condition 0 would match all 70 enemies, but the list is full at 63. Condition 2 keeps the
    // five born with 1 hp, and 6 keeps none.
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
    // The first enemy appears twice but counts once, hence the hit count of 2 below. Bullet 2
    // takes over this memory and must keep it after bullet 1 is removed.
    memory.AddCollision(1, std::array{first, second, first}, 0.5f);
    memory.CopyCollision(1, 2);
    memory.RemoveBullet(1);
    // This hit belongs to bullet 3, so it must not exclude the dying unit from the bounce of
    // bullet 2.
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

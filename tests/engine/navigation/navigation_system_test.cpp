/*
 * Drives whole worlds of agents frame by frame and checks where they end up and what the spatial
 * partition then finds. Field owns a world with its navigation system and makes the agents; the
 * tests run it for some simulated seconds and read bodies and positions back. The crowd tests
 * repeat one scene on different thread counts and want identical positions. The partition tests
 * query through Collect, and changes made between frames are followed by a run before the
 * partition is expected to show them, except for a destroyed agent, which must drop out at once.
 */
#include "engine/navigation/navigation_system.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/jobs.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {
namespace {

constexpr float FRAME = 1.0f / 30;

/// A world with nothing but agents of radius 0.5 and speed 2.
struct Field {
    World world;
    // Set up from world, which therefore has to be declared above it.
    NavigationSystem& navigation = world.Simulation().Add<NavigationSystem>();

    Entity Stand(Vec3 position, AgentShape shape = {}) {
        return world.Create(LocalTransform{position}, Agent{}, AgentBody{}, shape, AgentSteering{.speed = 2},
                            AgentCollider{}, AgentSonarAvoid{});
    }

    // The destination's height does not count: a walk from height 3 to one given at height 0 is
    // expected to end at height 3.
    Entity Walk(Vec3 from, Vec3 to) {
        const Entity entity = Stand(from);
        Body(entity).SetDestination(to);
        return entity;
    }

    AgentBody& Body(Entity entity) const { return world.Get<AgentBody>(entity); }
    Vec3& Position(Entity entity) const { return world.Get<LocalTransform>(entity).position; }

    // Rounds to whole frames, so that a quotient a hair under 30 does not lose a frame. Run(FRAME)
    // is exactly one update.
    void Run(float seconds) {
        for (int frame = 0; frame < std::lround(seconds / FRAME); ++frame) world.Update(FRAME);
    }

    std::vector<Vec3> Positions() const {
        std::vector<Vec3> positions;
        world.Each<LocalTransform>([&](Entity, const LocalTransform& at) { positions.push_back(at.position); });
        return positions;
    }

    // Two agents of radius 0.5 touch at distance 1, so 0.99 leaves a hundredth for overlap. Rest
    // means that not one bit of movement shows after a further second, so a caller's world is 30
    // frames older afterwards.
    void ExpectAtRestAndApart() {
        const std::vector<Vec3> positions = Positions();
        float nearest = 1000;
        for (size_t first = 0; first < positions.size(); ++first) {
            for (size_t second = 0; second < first; ++second) {
                nearest = std::min(nearest, Length(positions[first] - positions[second]));
            }
        }
        EXPECT_GT(nearest, 0.99f);
        Run(1);
        EXPECT_TRUE(Positions() == positions);
    }
};

// Fills rows along x, centred on zero, and stacks them towards +z from zero; both divisions are
// whole-numbered. Index 23 with 20 columns and spacing 1.6 gives (3 - 10, 0, 1) * 1.6 = (-11.2, 0,
// 1.6).
Vec3 GridPlace(int index, int columns, float spacing) {
    return Vec3(index % columns - columns / 2, 0, index / columns) * spacing;
}

TEST(NavigationTest, AnAgentWalksRoundAnotherAndStopsAtItsDestination) {
    Field field;
    const Entity walker = field.Walk({0, 3, 0}, {6, 0, 0});
    const Entity bystander = field.Stand({3, 0, 0});
    field.navigation.SetTimeFactor(0);
    field.Run(1);
    EXPECT_EQ(field.Position(walker), Vec3(0, 3, 0));

    // Six units at speed 2 take three seconds, which leaves one for the way round the bystander in
    // the middle of the path.
    field.navigation.SetTimeFactor(1);
    field.Run(4);
    EXPECT_TRUE(field.Body(walker).isStopped);
    EXPECT_LE(Length(field.Position(walker) - Vec3(6, 3, 0)), 0.1f);
    EXPECT_LT(Length(field.Position(bystander) - Vec3(3, 0, 0)), 0.1f);
}

TEST(NavigationTest, OverlapsAreSharedByMassAndSparedStableAndBodilessAgents) {
    struct Case {
        AgentShape left;
        NavigationLayers leftLayers;
        float leftMoves;
        float rightMoves;
    };
    // The two overlap by 0.2, as their radii add up to 1 and they stand 0.8 apart. Each moves by
    // the other's share of the mass: against mass 3 the right one takes 3/4, or 0.15, and the left
    // 0.05. A stable left one leaves the whole 0.2 to the right.
    const Case cases[] = {{{.mass = 3}, NavigationLayers::Default, -0.05f, 0.15f},
                          {{.isStableShape = true}, NavigationLayers::Default, 0, 0.2f},
                          {{.radius = 0}, NavigationLayers::Default, 0, 0},
                          {{}, NavigationLayers::None, 0, 0}};
    for (const Case& test : cases) {
        Field field;
        const Entity left = field.Stand({0, 0, 0}, test.left);
        const Entity right = field.Stand({0.8f, 0, 0});
        field.world.Get<Agent>(left).layers = test.leftLayers;
        field.Run(FRAME);
        EXPECT_NEAR(field.Position(left).x, test.leftMoves, 0.001f);
        EXPECT_NEAR(field.Position(right).x - 0.8f, test.rightMoves, 0.001f);
        EXPECT_EQ(field.Body(right).justCollided, test.rightMoves > 0);
        // One push has parted them, so the flag must fall again in the next frame.
        field.Run(FRAME);
        EXPECT_FALSE(field.Body(right).justCollided);
    }
}

TEST(NavigationTest, ACrowdGathersRoundOnePointAndComesToRestAlikeOnAnyThreadCount) {
    const auto gather = [](int threads) {
        SetJobThreadCount(threads);
        Field field;
        for (int index = 0; index < 300; ++index) field.Walk(GridPlace(index, 20, 1.6f) - Vec3(0, 0, 8), Vec3(0));
        field.Run(20);
        field.ExpectAtRestAndApart();
        // Even the densest packing of 300 such circles fills a disc of radius about 9.1, so 15
        // allows for a loose, uneven crowd.
        for (const Vec3& position : field.Positions()) EXPECT_LT(Length(position), 15);
        return field.Positions();
    };
    // Either call may run first: each sets its own thread count and builds its own field. The
    // count outlives the fields, hence the reset below.
    EXPECT_TRUE(gather(1) == gather(8));
    SetJobThreadCount(0);
}

TEST(NavigationTest, TwoCrowdsPassThroughEachOtherAlikeOnAnyThreadCount) {
    const auto cross = [](int threads) {
        SetJobThreadCount(threads);
        Field field;
        std::vector<Entity> walkers;
        for (int index = 0; index < 150; ++index) {
            // The south block spans z from -19 to -5.5 and the north one from 5 to 18.5. Each
            // walker is sent to its partner's start, 24 units or 12 seconds away, and the places
            // are 1.5 apart, wide enough for all to stand on their own.
            const Vec3 south = GridPlace(index, 15, 1.5f) - Vec3(0, 0, 19);
            const Vec3 north = south + Vec3(0, 0, 24);
            walkers.push_back(field.Walk(south, north));
            walkers.push_back(field.Walk(north, south));
        }
        field.Run(25);
        field.ExpectAtRestAndApart();
        for (const Entity walker : walkers) {
            EXPECT_LT(Length(field.Position(walker) - field.Body(walker).destination), 1);
        }
        return field.Positions();
    };
    EXPECT_TRUE(cross(1) == cross(8));
    SetJobThreadCount(0);
}

struct Collect {
    std::vector<Entity> found;
    Entity last;
    bool Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform&) {
        found.push_back(entity);
        // True ends a scan, so whatever comes after last is not collected.
        return entity == last;
    }
};

TEST(NavigationTest, ThePartitionFindsEveryLivingAgentWhoseCircleIsNear) {
    Field field;
    // Its centre is 5.5 away, beyond the query's radius of 1, but its circle reaches in to 0.5.
    const Entity giant = field.Stand({5.5f, 0, 0}, {.radius = 5});
    const Entity ghost = field.Stand({0, 0, 0});
    const Entity gone = field.Stand({-1, 0, 0});
    field.Stand({90, 0, 90});
    field.Stand(Vec3(std::nanf("")));
    // A body that does not walk with the crowd is filed all the same.
    const Entity post = field.world.Create(LocalTransform{{0, 0, 0.5f}}, AgentBody{}, AgentShape{});
    field.world.Get<Agent>(ghost).layers = NavigationLayers::None;
    field.Run(FRAME);
    // Destroyed after the frame that filed it, so the query itself has to leave it out.
    field.world.Destroy(gone);

    Collect near;
    field.world.Singleton<SpatialPartition>().QuerySphere(Vec3(0), 1, near);
    // Whether an agent with no real position turns up is left open, so it is dropped before the
    // comparison.
    std::erase_if(near.found, [&](Entity entity) { return std::isnan(field.Position(entity).x); });
    EXPECT_TRUE(std::ranges::is_permutation(near.found, std::vector{giant, ghost, post}));

    Collect scan{.last = ghost};
    field.world.Singleton<SpatialPartition>().Scan(scan);
    EXPECT_EQ(scan.found, (std::vector{giant, ghost}));
}

TEST(NavigationTest, ThePartitionFilesWhatStandsAfterEachFrameThoughBodiesComeAndGo) {
    Field field;
    const Entity near = field.Stand({0, 0, 0});
    const Entity far = field.Stand({4, 0, 0});
    const auto found = [&] {
        Collect collect;
        field.world.Singleton<SpatialPartition>().QuerySphere(Vec3(0), 1, collect);
        return collect.found;
    };
    field.Run(2 * FRAME);
    EXPECT_EQ(found(), std::vector{near});
    // A body that does not walk with the crowd, and then a shape taken from it, while the crowd's agents stay the same.
    const Entity post = field.world.Create(LocalTransform{{0, 0, 0.5f}}, AgentBody{}, AgentShape{});
    field.Run(FRAME);
    EXPECT_TRUE(std::ranges::is_permutation(found(), std::vector{near, post}));
    field.Run(FRAME);
    EXPECT_TRUE(std::ranges::is_permutation(found(), std::vector{near, post}));
    field.world.Remove<AgentShape>(post);
    // Two frames, so that the last one finds the shapes as the one before left them.
    field.Run(2 * FRAME);
    EXPECT_EQ(found(), std::vector{near});
    // The crowd now walks the near one last, and the shapes in their old order.
    field.world.Remove<Agent>(near);
    field.world.Add(near, Agent{});
    field.Run(FRAME);
    EXPECT_EQ(found(), std::vector{near});
    field.world.Destroy(near);
    // Written straight into the transform, as a teleport would be. Had the partition kept the old
    // filing at x = 4, the query of radius 1 would miss it.
    field.Position(far) = Vec3(0, 0, -0.5f);
    field.Run(FRAME);
    EXPECT_EQ(found(), std::vector{far});
}

}  // namespace
}  // namespace hx

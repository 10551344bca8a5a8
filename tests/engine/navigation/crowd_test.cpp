#include "engine/navigation/crowd.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

/// A packed crowd of every kind of agent that the pushes tell apart, most of it pressing on one spot: several radii and
/// masses, stable shapes with and without the flag that makes them give way, agents on one layer only, bodiless ones,
/// pairs on the very same spot, and walkers that meet head-on. The same seed makes the same crowd.
void FillCrowd(World& world, unsigned seed) {
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> spread(-6, 6);
    constexpr float RADII[] = {0, 0.3f, 0.45f, 0.45f, 0.5f, 0.8f};
    constexpr int AGENTS = 400;
    constexpr auto OTHER_LAYER = static_cast<NavigationLayers>(2);
    Vec3 place(0);
    for (int index = 0; index < AGENTS; ++index) {
        // Every tenth agent stands on the spot of the one before it.
        if (index % 10 != 9) place = Vec3(spread(random), 0, spread(random));
        const Entity entity = world.Create(LocalTransform{place},
                                           Agent{.layers = index % 13 == 0 ? OTHER_LAYER : NavigationLayers::Default},
                                           AgentBody{.forceCollisionCheck = index % 7 == 0},
                                           AgentShape{.radius = RADII[random() % std::size(RADII)],
                                                      .isStableShape = index % 11 == 0,
                                                      .mass = 1 + static_cast<float>(random() % 4)},
                                           AgentSteering{.speed = 2}, AgentSonarAvoid{});
        if (index % 17 != 0) world.Add(entity, AgentCollider{});
        // A few walk across the crowd from either side, the rest press on its middle.
        const bool crosses = index % 5 == 0;
        world.Get<AgentBody>(entity).SetDestination(crosses ? Vec3(-place.x * 3, 0, place.z) : Vec3(0));
    }
}

/// The bits of every agent's place and velocity, and whether it was pushed and walks on, in that order.
constexpr size_t STATE_BITS = 5;
std::vector<uint32_t> StateBits(const World& world) {
    std::vector<uint32_t> bits;
    world.Each<const Agent, const AgentBody, const LocalTransform>(
        [&](Entity, const Agent&, const AgentBody& body, const LocalTransform& transform) {
            bits.push_back(std::bit_cast<uint32_t>(transform.position.x));
            bits.push_back(std::bit_cast<uint32_t>(transform.position.z));
            bits.push_back(std::bit_cast<uint32_t>(body.velocity.x));
            bits.push_back(std::bit_cast<uint32_t>(body.velocity.z));
            bits.push_back(body.justCollided * 2 + body.isStopped);
        });
    return bits;
}

TEST(CrowdTest, EveryOrderOfPushesLeavesTheCrowdAlikeToTheBit) {
    constexpr Crowd::PushOrder ORDERS[] = {Crowd::PushOrder::InTurn, Crowd::PushOrder::InWaves,
                                           Crowd::PushOrder::Cheaper};
    constexpr int STEPS = 60;
    struct Run {
        World world;
        Crowd crowd;
    };
    std::vector<std::unique_ptr<Run>> runs;
    for (const Crowd::PushOrder order : ORDERS) {
        runs.push_back(std::make_unique<Run>());
        FillCrowd(runs.back()->world, 5);
        runs.back()->crowd.SetPushOrder(order);
    }
    int pushed = 0;
    for (int step = 0; step < STEPS; ++step) {
        const float seconds = step % 3 == 0 ? 1.0f / 30 : 1.0f / 60;
        for (const auto& run : runs) run->crowd.Step(run->world, seconds);
        const std::vector<uint32_t> inTurn = StateBits(runs[0]->world);
        for (size_t order = 1; order < runs.size(); ++order) ASSERT_EQ(StateBits(runs[order]->world), inTurn) << step;
        for (size_t flags = STATE_BITS - 1; flags < inTurn.size(); flags += STATE_BITS) {
            pushed += (inTurn[flags] & 2) != 0;
        }
    }
    // Most of the crowd is pushed in most steps, or the waves would have had little to order.
    EXPECT_GT(pushed, STEPS * 100);
}

TEST(CrowdTest, CrowdsOfEveryAwkwardMakeStepAsTheyAlwaysHave) {
    // Crowds too small for a chunk of four and larger ones, packed tight: radii alike and mixed, agents that collide
    // with others but stand on no layer (some smaller than any that do), a layer that only some collide with, agents
    // without a body, on the very same spot, stable or heavy ones, walkers and those who stand. The sum of every
    // step's state was taken from the crowd before its searches and pushes were last reworked; the play's hashes
    // hang on it.
    constexpr int SIZES[] = {1, 2, 3, 4, 5, 9, 60, 300};
    constexpr float RADII[] = {0.45f, 0.45f, 0.45f, 0.2f, 0.7f, 0};
    constexpr auto OTHER_LAYER = static_cast<NavigationLayers>(2);
    constexpr int STEPS = 20;
    uint64_t sum = 14695981039346656037ULL;
    for (const int size : SIZES) {
        std::minstd_rand random(static_cast<unsigned>(size));
        std::uniform_real_distribution<float> spread(-0.3f * std::sqrt(static_cast<float>(size)),
                                                     0.3f * std::sqrt(static_cast<float>(size)));
        World world;
        Vec3 place(0);
        for (int index = 0; index < size; ++index) {
            if (index % 8 != 7) place = Vec3(spread(random), 0, spread(random));
            const bool standsOnNoLayer = index % 6 == 5;
            const float radius = standsOnNoLayer && index % 12 == 11 ? 0.1f : RADII[random() % std::size(RADII)];
            const Entity entity = world.Create(
                LocalTransform{place},
                Agent{.layers = standsOnNoLayer ? NavigationLayers::None
                                                : (index % 9 == 4 ? OTHER_LAYER : NavigationLayers::Default)},
                AgentBody{.forceCollisionCheck = index % 5 == 1},
                AgentShape{.radius = radius, .isStableShape = index % 10 == 3, .mass = 0.5f + random() % 3},
                AgentSteering{.speed = 2}, AgentSonarAvoid{});
            if (index % 11 != 6) {
                world.Add(entity, AgentCollider{.layers = index % 7 == 2 ? NavigationLayers::Default
                                                                         : NavigationLayers::Everything});
            }
            if (index % 3 != 0) world.Get<AgentBody>(entity).SetDestination(Vec3(index % 2 ? 0.5f : -0.5f, 0, 0));
        }
        Crowd crowd;
        for (int step = 0; step < STEPS; ++step) {
            crowd.Step(world, step % 4 == 0 ? 1.0f / 30 : 1.0f / 60);
            for (const uint32_t bits : StateBits(world)) sum = (sum ^ bits) * 1099511628211ULL;
        }
    }
    EXPECT_EQ(sum, 2503498502092740312ULL);
}

TEST(CrowdTest, ACrowdOfAgentsAllAlikeStepsAsItWouldAmongOthers) {
    // Agents of one radius, layer and collider have a search of their own; a few on no layer among them, which no one
    // touches, leave them alike. One more agent, smaller, sends the same crowd down the search for mixed ones, in which
    // the others are not the smallest and look both ways. It stands beyond the reach of the grid, in its last cell, so
    // that every other agent keeps its cell and its place in the order, and touches nobody.
    constexpr int AGENTS = 300;
    constexpr int STEPS = 30;
    for (const unsigned seed : {1U, 2U}) {
        World alike;
        World mixed;
        for (World* world : {&alike, &mixed}) {
            std::minstd_rand random(seed);
            std::uniform_real_distribution<float> spread(-4, 4);
            for (int index = 0; index < AGENTS; ++index) {
                const Vec3 place(spread(random), 0, spread(random));
                const bool standsOnNoLayer = index % 23 == 5;
                const Entity entity =
                    world->Create(LocalTransform{place},
                                  Agent{.layers = standsOnNoLayer ? NavigationLayers::None : NavigationLayers::Default},
                                  AgentBody{}, AgentShape{.radius = 0.45f, .mass = 1 + static_cast<float>(index % 3)},
                                  AgentSteering{.speed = 2}, AgentSonarAvoid{});
                if (!standsOnNoLayer || index % 2 == 0) world->Add(entity, AgentCollider{});
                if (index % 4 != 0) {
                    world->Get<AgentBody>(entity).SetDestination(index % 5 == 0 ? Vec3(-place.x, 0, place.z) : Vec3(0));
                }
            }
        }
        mixed.Create(LocalTransform{Vec3(1e6f, 0, 1e6f)}, Agent{}, AgentBody{}, AgentShape{.radius = 0.2f},
                     AgentCollider{});
        Crowd alikeCrowd;
        Crowd mixedCrowd;
        for (int step = 0; step < STEPS; ++step) {
            alikeCrowd.Step(alike, 1.0f / 60);
            mixedCrowd.Step(mixed, 1.0f / 60);
            std::vector<uint32_t> bits = StateBits(mixed);
            bits.resize(bits.size() - STATE_BITS);
            ASSERT_EQ(StateBits(alike), bits) << seed << " " << step;
        }
    }
}

TEST(CrowdTest, ACrowdStepsAsANewOneWouldThoughOthersMoveItsAgentsBetweenSteps) {
    constexpr int STEPS = 40;
    World kept;
    World fresh;
    FillCrowd(kept, 3);
    FillCrowd(fresh, 3);
    Crowd crowd;
    for (int step = 0; step < STEPS; ++step) {
        // Between most steps something else puts a few agents elsewhere, now and then one onto another's spot.
        if (step % 4 != 3) {
            for (World* world : {&kept, &fresh}) {
                int index = 0;
                Vec3 last(0);
                world->Each<LocalTransform>([&](Entity, LocalTransform& transform) {
                    if (index++ % 37 == step % 37) {
                        transform.position = step % 2 ? last : transform.position + Vec3(1, 0, 0);
                    }
                    last = transform.position;
                });
            }
        }
        crowd.Step(kept, 1.0f / 60);
        Crowd().Step(fresh, 1.0f / 60);
        ASSERT_EQ(StateBits(kept), StateBits(fresh)) << step;
    }
}

/// Takes the record away from an agent that has one, and gives it to one that has none.
template <class Record>
void Toggle(World& world, Entity agent, const Record& record) {
    if (world.Has<Record>(agent)) {
        world.Remove<Record>(agent);
    } else {
        world.Add(agent, record);
    }
}

TEST(CrowdTest, ACrowdStepsAsANewOneWouldThoughItsAgentsGainAndLoseTheirPartsBetweenSteps) {
    constexpr int STEPS = 48;
    World kept;
    World fresh;
    FillCrowd(kept, 4);
    FillCrowd(fresh, 4);
    Crowd crowd;
    // Each kind of change comes alone in some steps and with others in some, and none in others still. An agent that is
    // destroyed leaves its index to the next one made, whose place in the walk is the same or near it.
    const auto change = [](World& world, int step) {
        const std::vector<Entity> agents = world.Entities<Agent>();
        for (size_t index = step % 29; index < agents.size(); index += 29) {
            const Entity agent = agents[index];
            if (step % 3 == 0) Toggle(world, agent, AgentCollider{.layers = static_cast<NavigationLayers>(3)});
            if (step % 4 == 1) Toggle(world, agent, AgentSteering{.speed = 3});
            if (step % 5 == 2) Toggle(world, agent, AgentSonarAvoid{});
            // The walk passes over an agent without a shape, and those after it take other places.
            if (step % 6 == 4) Toggle(world, agent, AgentShape{.radius = 0.4f});
            if (step % 7 == 3) {
                const Vec3 place = world.Get<LocalTransform>(agent).position;
                world.Destroy(agent);
                world.Sweep();
                world
                    .Get<AgentBody>(world.Create(LocalTransform{place + Vec3(0.1f, 0, 0)}, Agent{}, AgentBody{},
                                                 AgentShape{}, AgentSteering{}, AgentCollider{}))
                    .SetDestination(Vec3(0));
            }
        }
        world.Sweep();
    };
    for (int step = 0; step < STEPS; ++step) {
        change(kept, step);
        change(fresh, step);
        crowd.Step(kept, 1.0f / 60);
        Crowd().Step(fresh, 1.0f / 60);
        ASSERT_EQ(StateBits(kept), StateBits(fresh)) << step;
    }
}

TEST(CrowdTest, ACrowdStepsBeforeItHasAgentsAndAfterTheyAreAllGone) {
    World world;
    Crowd crowd;
    crowd.Step(world, 1.0f / 60);
    EXPECT_TRUE(crowd.Agents().empty());
    FillCrowd(world, 7);
    crowd.Step(world, 1.0f / 60);
    EXPECT_EQ(crowd.Agents().size(), world.Count<Agent>());
    for (const Entity agent : std::vector<Entity>(crowd.Agents().begin(), crowd.Agents().end())) world.Destroy(agent);
    crowd.Step(world, 1.0f / 60);
    EXPECT_TRUE(crowd.Agents().empty() && crowd.Places().empty());
}

TEST(CrowdTest, WalkersSettleInJamsAsTheyAlwaysHave) {
    // A crowd presses on one spot behind a wall of those who stand, until most of it has settled: walkers join those
    // who arrived there, or give up against the wall, often several in a step and in touch with one another, so that
    // one who settles leaves a walker behind it against one who stands in that very step. The sum of every step's
    // state was taken from the crowd before its jams were last reworked.
    constexpr int STEPS = 240;
    constexpr int WALL = 40;
    World world;
    FillCrowd(world, 3);
    for (int index = 0; index < WALL; ++index) {
        const float along = static_cast<float>(index - WALL / 2) * 0.9f;
        world.Create(LocalTransform{Vec3(along, 0, 7)}, Agent{}, AgentBody{}, AgentShape{.radius = 0.45f},
                     AgentSteering{}, AgentCollider{});
    }
    Crowd crowd;
    uint64_t sum = 14695981039346656037ULL;
    int settledSteps = 0;
    int settledTogether = 0;
    std::vector<uint32_t> before = StateBits(world);
    for (int step = 0; step < STEPS; ++step) {
        crowd.Step(world, 1.0f / 30);
        const std::vector<uint32_t> after = StateBits(world);
        int settled = 0;
        for (size_t flags = STATE_BITS - 1; flags < after.size(); flags += STATE_BITS) {
            settled += (after[flags] & 1) && !(before[flags] & 1);
        }
        settledSteps += settled > 0;
        settledTogether += settled > 1;
        for (const uint32_t bits : after) sum = (sum ^ bits) * 1099511628211ULL;
        before = after;
    }
    EXPECT_GT(settledSteps, STEPS / 4);
    EXPECT_GT(settledTogether, STEPS / 10);
    EXPECT_EQ(sum, 10088202301543195677ULL);
}

TEST(CrowdTest, EveryPairThatOverlapsIsPushedWhereverItsTwoStandAmongTheCells) {
    // Pairs far apart from one another, so that each is pushed by its own overlap alone: of every mix of radii, at
    // every angle, across the edges of cells and rows either way round. A pair whose members are the smallest looks
    // only forward; one of a larger member is found by the larger.
    constexpr float RADII[] = {0.2f, 0.45f, 0.9f};
    constexpr int PAIRS = 300;
    constexpr int COLUMNS = 20;
    constexpr float SPACING = 5;
    std::minstd_rand random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    World world;
    struct Pair {
        Entity first;
        Entity second;
        bool overlaps;
    };
    std::vector<Pair> pairs;
    for (int index = 0; index < PAIRS; ++index) {
        const float firstRadius = RADII[random() % std::size(RADII)];
        const float secondRadius = RADII[random() % std::size(RADII)];
        const float reach = firstRadius + secondRadius;
        // Most overlap by more than is tolerated; the rest are near enough to be contacts, but apart.
        const bool overlaps = index % 4 != 0;
        const float distance = overlaps ? reach * (0.5f + 0.45f * unit(random)) : reach + 0.05f;
        const float angle = 2 * PI * unit(random);
        const Vec3 center(static_cast<float>(index % COLUMNS) * SPACING + unit(random), 0,
                          static_cast<float>(index / COLUMNS) * SPACING + unit(random));
        const Vec3 half = Vec3(std::cos(angle), 0, std::sin(angle)) * (distance / 2);
        const auto place = [&](Vec3 at, float radius) {
            return world.Create(LocalTransform{at}, Agent{}, AgentBody{}, AgentShape{.radius = radius},
                                AgentCollider{});
        };
        pairs.push_back({place(center - half, firstRadius), place(center + half, secondRadius), overlaps});
    }
    Crowd crowd;
    crowd.Step(world, 1.0f / 60);
    for (size_t index = 0; index < pairs.size(); ++index) {
        const Pair& pair = pairs[index];
        EXPECT_EQ(world.Get<AgentBody>(pair.first).justCollided, pair.overlaps) << index;
        EXPECT_EQ(world.Get<AgentBody>(pair.second).justCollided, pair.overlaps) << index;
    }
}

}  // namespace
}  // namespace hx

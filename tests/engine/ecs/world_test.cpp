/*
 * Tests the entity world, from handles and records to walks, sweeps, command buffers, systems and
 * the write-back to scene transforms. Most tests change the world, sweep it, and compare the
 * values a walk visits, in order, with a list worked out by hand. The fixture's own world runs
 * only when a test updates it, while World::Default() is run by the engine through RunFrames. The
 * job thread count lies outside any world, so the tests that change it set it back to 0.
 */
#include "engine/ecs/world.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/jobs.h"
#include "engine/ecs/command_buffer.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace hx {
namespace {

struct Number {
    int value = 0;
};

struct Label {
    std::string text;
};

struct Tally {
    int count = 0;
};

// Gives the values in the order of the walk, which is what the order checks below compare.
std::vector<int> Numbers(const World& world) {
    std::vector<int> values;
    world.Each<Number>([&](Entity, const Number& number) { values.push_back(number.value); });
    return values;
}

class WorldTest : public EngineTest {
protected:
    World world;
};

TEST_F(WorldTest, AStaleHandleNeverReachesTheEntityThatReusesItsIndex) {
    const Entity stale = world.Create(Number{1});
    world.Destroy(stale);
    const Entity fresh = world.Create(Number{2});
    ASSERT_EQ(fresh.index, stale.index);

    // A default Entity must behave like a stale one. Get and Add throw, while Remove and Destroy
    // quietly do nothing, so cleaning up twice does no harm.
    for (const Entity entity : {stale, Entity{}}) {
        EXPECT_FALSE(world.Exists(entity));
        EXPECT_FALSE(world.Has<Number>(entity));
        EXPECT_THROW(world.Get<Number>(entity), Error);
        EXPECT_THROW(world.Add(entity, Number{3}), Error);
        world.Remove<Number>(entity);
        world.Destroy(entity);
    }
    // None of the calls above may have touched the entity that now has the same index.
    EXPECT_EQ(world.Get<Number>(fresh).value, 2);
}

TEST_F(WorldTest, AHeldRecordIsMadeOnceAndStaysOutOfTheEntities) {
    const Entity unit = world.Create(Number{1});
    world.Held<Number>().value = 5;
    world.Held<Label>().text = "phase";

    EXPECT_EQ(world.Held<Number>().value, 5);
    EXPECT_EQ(world.Singleton<Label>().text, "phase");
    // The holders of the two held records are not listed, so destroying all that is listed, as
    // below, leaves the records alone.
    EXPECT_EQ(world.AllEntities(), std::vector<Entity>{unit});
    for (const Entity entity : world.AllEntities()) world.Destroy(entity);
    EXPECT_EQ(world.Held<Number>().value, 5);
}

TEST_F(WorldTest, AWalkSharedAmongWorkersReadsHeldRecordsButCannotMakeThem) {
    SetJobThreadCount(4);
    for (int value = 0; value < 5000; ++value) world.Create(Number{value});
    world.Held<Label>().text = "phase";
    std::atomic<int> seen = 0;
    // The label was made before the walk, so the workers only read it. The counter is atomic
    // because they add to it at the same time.
    world.ParallelEach<Number>([&](Entity, const Number&) { seen += world.Held<Label>().text == "phase" ? 1 : 0; });
    EXPECT_EQ(seen, 5000);

    // No Tally has been held yet, so Held would have to make one in the middle of the shared walk.
    // The worker's error comes out of ParallelEach.
    EXPECT_THAT([&] { world.ParallelEach<Number>([&](Entity, const Number&) { world.Held<Tally>(); }); },
                ThrowsError("Tally cannot be added while workers share a walk"));
    SetJobThreadCount(0);
    // Outside the walk the same call makes the record, with its default count.
    EXPECT_EQ(world.Held<Tally>().count, 0);
}

TEST_F(WorldTest, AWalkKeepsItsOrderAndItsReferencesWhileTheWorldChanges) {
    // The first round's walk notes runs that its own changes undo, so the second walks plainly: in each, the visits
    // remove the next record and their own, and add enough to move the members of both types.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Clears what the round before left, so both rounds start from the same four records.
        for (const Entity entity : world.Entities<Number>()) world.Destroy(entity);
        world.Sweep();
        // Long text lives on the heap, so a label that was moved or destroyed under the reference
        // would show in the comparison below.
        world.Create(Number{1}, Label{"a text that is too long to be stored inline"});
        const Entity second = world.Create(Number{2}, Label{});
        world.Create(Number{3});
        world.Create(Number{4}, Label{});

        std::vector<int> visited;
        world.Each<Number, Label>([&](Entity entity, Number& number, Label& label) {
            // A copy taken first, to compare with the reference once the record has been removed
            // and thousands added.
            const std::string before = label.text;
            world.Destroy(second);
            world.Destroy(entity);
            for (int added = 0; added < 5000; ++added) world.Create(Number{9}, Label{"new"});
            EXPECT_EQ(label.text, before);
            visited.push_back(number.value);
        });
        // 2 was destroyed before its turn, 3 has no label, and the 9s made by the visits are not
        // visited by the walk that made them.
        EXPECT_EQ(visited, (std::vector{1, 4}));

        world.Sweep();
        world.Create(Number{5});
        // Of the first four only 3 is left, ahead of the 9s; the 5 must come last and not in a
        // gap's place in the order.
        EXPECT_EQ(Numbers(world).front(), 3);
        EXPECT_EQ(Numbers(world).back(), 5);
    }
}

TEST_F(WorldTest, SweepsKeepTheOrderAndLaterRemovalsFindTheirOwnRecords) {
    std::vector<Entity> entities;
    for (int value = 1; value <= 8; ++value) entities.push_back(world.Create(Number{value}));
    // Each round removes some values and lists what must be left. Among them are a first, a middle
    // and a last record, and a pair removed against the order.
    const struct {
        std::vector<int> removed;
        std::vector<int> left;
    } ROUNDS[] = {{{3}, {1, 2, 4, 5, 6, 7, 8}}, {{6, 2}, {1, 4, 5, 7, 8}}, {{8}, {1, 4, 5, 7}}, {{1, 5}, {4, 7}}};
    for (const auto& [removed, left] : ROUNDS) {
        // Values start at 1 and entities at index 0, hence the shift.
        for (const int value : removed) world.Remove<Number>(entities[value - 1]);
        world.Sweep();
        EXPECT_EQ(Numbers(world), left);
        // The walk alone would not show a handle that leads to a neighbour's record after the
        // sweep, so each one is looked up too.
        for (const int value : left) EXPECT_EQ(world.Get<Number>(entities[value - 1]).value, value);
    }
}

TEST_F(WorldTest, GapsThatASweepLeavesStandingKeepTheCountTheOrderAndTheWayToEachRecord) {
    // A few removals leave their gaps among the members until they are many; the last round's stand to the end.
    constexpr int COUNT = 40;
    std::vector<Entity> entities;
    std::vector<int> left;
    for (int value = 1; value <= COUNT; ++value) {
        // The length of the text equals the number, so a label found on the wrong entity shows by
        // its size.
        entities.push_back(world.Create(Number{value}, Label{std::string(value, 'x')}));
        left.push_back(value);
    }
    const std::vector<std::vector<int>> ROUNDS = {{3}, {6, 2}, {40}, {1, 5}, {7}, {39, 8}, {4}};
    for (const std::vector<int>& removed : ROUNDS) {
        for (const int value : removed) {
            // The number goes first by itself, then Destroy takes the label with the entity, so
            // the two types lose their records in different ways.
            world.Remove<Number>(entities[value - 1]);
            world.Destroy(entities[value - 1]);
            std::erase(left, value);
        }
        world.Sweep();
        EXPECT_EQ(Numbers(world), left);
        // Gaps that are still standing must not be counted.
        EXPECT_EQ(world.Count<Number>(), left.size());
        EXPECT_EQ(world.Count<Label>(), left.size());
        for (const int value : left) {
            EXPECT_EQ(world.Get<Number>(entities[value - 1]).value, value);
            EXPECT_EQ(world.Get<Label>(entities[value - 1]).text.size(), static_cast<size_t>(value));
        }
    }
    // The new number comes last in the walk, even if gaps are left before it.
    world.Create(Number{COUNT + 1});
    EXPECT_EQ(Numbers(world).back(), COUNT + 1);
}

TEST_F(WorldTest, ANewRecordTakesTheFirstFreePlaceAfterTheLastOneAddedAndGoesRoundWhenNoneFollows) {
    // A page holds 32 KB: a full page of numbers, with gaps that span several words of the free places' bits.
    constexpr int PAGE = 8192;
    std::vector<Entity> entities;
    for (int value = 0; value < PAGE; ++value) entities.push_back(world.Create(Number{value}));
    std::vector<const Number*> freed;
    // Notes the addresses while the records are alive. Later they are only compared, never read
    // through.
    for (const int value : {3, 70, 71, 700, PAGE - 1}) freed.push_back(&world.Get<Number>(entities[value]));
    for (const int value : {700, 3, PAGE - 1, 70, 71}) world.Destroy(entities[value]);
    world.Sweep();

    std::vector<const Number*> taken;
    // The last record added sat at the end of the page, so the search goes round to the start and
    // finds 3, 70, 71, 700 and 8191.
    for (int value = 0; value < 5; ++value) taken.push_back(&world.Add(world.Create(), Number{PAGE + value}));
    EXPECT_EQ(taken, freed) << "in the order of the places, not of the removals";
    // All five places are taken again, so a sixth record has to go somewhere new.
    const Number* fresh = &world.Add(world.Create(), Number{-1});
    EXPECT_EQ(std::ranges::find(freed, fresh), freed.end());

    // Free places that lie before the last one taken wait for the next round.
    world.Destroy(entities[10]);
    world.Sweep();
    // The search goes on from the last place taken, so this record lands right after it and not in
    // the place that entity 10 left.
    EXPECT_EQ(&world.Add(world.Create(), Number{-2}), fresh + 1);
    // 8192 records, less five, plus five, plus the fresh one, less entity 10's, plus this one:
    // 8193.
    EXPECT_EQ(Numbers(world).size(), PAGE + 1);
    EXPECT_EQ(Numbers(world).back(), -2);
}

TEST_F(WorldTest, AWalkOfASettledWorldSeesWhatAnyWalkWouldAlsoWhenItsVisitsChangeIt) {
    // Several pages of records, with gaps: every third entity has no label, and one is gone.
    constexpr int COUNT = 3000;
    std::vector<Entity> entities;
    for (int value = 0; value < COUNT; ++value) {
        entities.push_back(value % 3 == 0 ? world.Create(Number{value}) : world.Create(Number{value}, Label{}));
    }
    world.Destroy(entities[1]);
    world.Sweep();
    const auto walk = [&](const std::function<void(int)>& change) {
        std::vector<int> seen;
        world.Each<Number, Label>([&](Entity, const Number& number, Label&) {
            seen.push_back(number.value);
            change(number.value);
        });
        return seen;
    };
    const std::vector<int> first = walk([](int) {});
    // Two thirds of 3000 have a label, and entity 1 was one of them: 1999 are left.
    EXPECT_EQ(first.size(), COUNT * 2 / 3 - 1);
    // Repeated walks of an unchanged world must agree with the first, however they find their
    // records.
    for (int again = 0; again < 2; ++again) EXPECT_EQ(walk([](int) {}), first);

    // At 500 the walk still has 999 and 1000 ahead of it and 300 behind. So 1000 must be missed
    // and 999 seen, while 300 gets its label too late.
    const std::vector<int> changed = walk([&](int value) {
        if (value != 500) return;
        world.Remove<Label>(entities[1000]);
        world.Add(entities[999], Label{});
        world.Add(entities[300], Label{});
        // Walks within the walk settle the new layout, and make runs anew under the outer walk.
        for (int again = 0; again < 3; ++again) walk([](int) {});
    });
    std::vector<int> expected = first;
    std::erase(expected, 1000);
    // 999 comes just before 1001, since 1000 is gone.
    expected.insert(std::ranges::find(expected, 1001), 999);
    EXPECT_EQ(changed, expected);

    SetJobThreadCount(4);
    for (int again = 0; again < 3; ++again) {
        // Three walks add 3000 each, so the number on entity 2 ends at 9002. A record visited
        // twice, or skipped, would give another sum.
        world.ParallelEach<Number, const Label>([](Entity, Number& number, const Label&) { number.value += COUNT; });
    }
    SetJobThreadCount(0);
    EXPECT_EQ(world.Get<Number>(entities[2]).value, 2 + 3 * COUNT);
    EXPECT_EQ(world.Get<Number>(entities[3]).value, 3) << "it has no label";
}

TEST_F(WorldTest, AWalkThatMakesRunsSeesLaterChangesToItsTypesAndOnlyStepsOverOthers) {
    constexpr int COUNT = 1000;
    std::vector<Entity> entities;
    for (int value = 0; value < COUNT; ++value) {
        // Every fourth entity, from 0 on, has no label and is passed over until a test step gives
        // it one.
        entities.push_back(value % 4 == 0 ? world.Create(Number{value}) : world.Create(Number{value}, Label{}));
    }
    const auto walk = [&](const std::function<void(int)>& change = [](int) {}) {
        std::vector<int> seen;
        world.Each<Number, const Label>([&](Entity, const Number& number, const Label&) {
            seen.push_back(number.value);
            change(number.value);
        });
        return seen;
    };
    std::vector<int> expected = walk();

    // The walk that notes the runs changes what it walks on the way: the next walk must not take those runs.
    walk([&](int value) {
        if (value != 1) return;
        world.Add(entities[0], Label{});
        world.Remove<Label>(entities[2]);
    });
    expected.insert(expected.begin(), 0);
    std::erase(expected, 2);
    EXPECT_EQ(walk(), expected);

    // Records of a type that the walk does not name come and go without disturbing it, even across sweeps.
    for (int again = 0; again < 3; ++again) {
        // Only the first round removes the Tally it has just added; the entities at 5 and 10 have
        // none, so there Remove finds nothing.
        world.Add(entities[again * 7], Tally{again});
        world.Remove<Tally>(entities[again * 5]);
        world.Sweep();
        EXPECT_EQ(walk(), expected);
    }

    // Records of the second type on entities without the first come and go unseen, until one of them takes the first.
    const Entity bare = world.Create(Label{});
    world.Destroy(world.Create(Label{}));
    EXPECT_EQ(walk(), expected);
    // The label is older than the number, but the entity is walked last, because its number is the
    // newest.
    world.Add(bare, Number{COUNT});
    expected.push_back(COUNT);
    EXPECT_EQ(walk(), expected);

    // A change to the second type between walks is seen, as is a change to the first.
    world.Add(entities[4], Label{});
    world.Remove<Label>(entities[6]);
    world.Remove<Number>(entities[3]);
    expected.insert(std::ranges::find(expected, 5), 4);
    std::erase(expected, 6);
    std::erase(expected, 3);
    EXPECT_EQ(walk(), expected);
    world.Sweep();
    // Walked twice after the sweep, so that a walk which relies on what the one before it noted is
    // checked as well.
    EXPECT_EQ(walk(), expected);
    EXPECT_EQ(walk(), expected);
}

TEST_F(WorldTest, CommandsWaitForPlaybackAndSkipWhatIsGone) {
    const Entity kept = world.Create(Number{1});
    const Entity doomed = world.Create(Number{2});
    CommandBuffer commands(world);
    // The handle can be used in further commands before playback, although no record of it shows
    // in the world yet.
    const Entity made = commands.Create();
    commands.Add(made, Number{3});
    commands.Add(kept, Number{4});
    commands.Add(kept, Number{5});
    commands.Remove<Label>(kept);
    commands.Destroy(doomed);
    // Recorded after the Destroy of the same entity, so at playback it finds the entity gone and
    // is skipped instead of throwing.
    commands.Add(doomed, Number{6});
    EXPECT_EQ(Numbers(world), (std::vector{1, 2}));

    commands.Playback();
    // The later of the two adds to the kept entity wins, so it holds 5. Removing a label it never
    // had does nothing.
    EXPECT_EQ(Numbers(world), (std::vector{5, 3}));
    EXPECT_EQ(world.Get<Number>(made).value, 3);
}

TEST_F(WorldTest, AParallelWalkCreatesTheSameEntitiesOnAnyNumberOfThreads) {
    const auto run = [](int threads) {
        SetJobThreadCount(threads);
        World world;
        for (int value = 0; value < 5000; ++value) world.Create(Number{value});
        ParallelCommands(world, 1).Each<Number>([](CommandBuffer& commands, Entity, const Number& number) {
            // Workers must not change the world during the walk, so they record into the buffer
            // they are given.
            if (number.value % 3 == 0) commands.Add(commands.Create(), Number{-number.value});
        });
        // The multiples of 3 from 0 to 4998 are 1667. The commands have been played back by this
        // point.
        EXPECT_EQ(world.AllEntities().size(), 5000U + 1667U);
        return std::pair(world.Entities<Number>(), Numbers(world));
    };
    // Compares the handles as well as the values, so the new entities must get the same identities
    // in the same order, whatever the timing of the workers.
    EXPECT_EQ(run(1), run(8));
    SetJobThreadCount(0);
}

TEST_F(WorldTest, AFailingSystemEndsOnlyItsOwnUpdate) {
    struct Failing : System {
        void OnUpdate() override { throw Error("out of order"); }
    };
    struct Counting : System {
        // The number sits on the system's own entity; Singleton finds it there.
        void OnCreate() override { GetWorld().Add<Number>(SystemEntity()); }
        void OnUpdate() override { ++GetWorld().Singleton<Number>().value; }
    };
    auto& group = world.Simulation().Add<SystemGroup>();
    group.Add<Failing>();
    // Added after the failing system, so it counts only if the group goes on past the error.
    group.Add<Counting>();

    world.Update(0.1f);
    EXPECT_EQ(log.TakeErrors("out of order"), 1);
    EXPECT_EQ(world.Singleton<Number>().value, 1);
    // A system's entity is left out of the list, though it exists and holds a record.
    EXPECT_TRUE(world.AllEntities().empty());
}

// Worlds that fight side by side draw apart: a world's chance interleaved with another's would take its numbers.
TEST_F(WorldTest, TheEngineRunsTheWorldsThatJoinItAfterItsOwnEachWithItsOwnChance) {
    // Notes which world is being updated and the first number drawn from that world's chance. The
    // pointers are filled in after Add, before any update.
    struct Noting : System {
        void OnUpdate() override {
            order->push_back(World::Updating());
            draws->push_back(GetWorld().PlayRandom().Next());
        }
        std::vector<World*>* order;
        std::vector<uint64_t>* draws;
    };
    std::vector<World*> order;
    std::vector<uint64_t> draws;
    // Starts from the state of the engine's chance but draws from its own, so both worlds should
    // get the same first number.
    World beside(Random::Play());
    // The joining world is set up first, so the order checked below cannot come from the order of
    // setup. The fixture's world gets the system too but never joins, and must not appear.
    for (World* noted : {&beside, &World::Default(), &world}) {
        Noting& noting = noted->Simulation().Add<Noting>();
        noting.order = &order;
        noting.draws = &draws;
    }
    beside.RunWithEngine();
    RunFrames();

    EXPECT_EQ(order, (std::vector<World*>{&World::Default(), &beside}));
    ASSERT_EQ(draws.size(), 2);
    // Had both drawn from one shared chance, the second number would be the next in line instead
    // of the same one.
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(&World::Default().PlayRandom(), &Random::Play());
    EXPECT_EQ(World::Updating(), nullptr);
}

TEST_F(WorldTest, TheWriteBackTakesScaleFromTheScaleRecordAlone) {
    const Ref<Transform> transform = GameObject::Create("Body")->GetTransform();
    // The zero scale is there to be ignored: without a LocalScale record the transform keeps its
    // scale of 1.
    const Entity entity = World::Default().Create(LocalTransform{.position = {1, 2, 3}, .scale = 0}, transform);
    RunFrames();
    EXPECT_EQ(transform->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(transform->LocalScale(), Vec3(1));

    World::Default().Add(entity, LocalScale{.value = Vec3(2), .flipX = true});
    RunFrames();
    // The flip turns the sign of x alone.
    EXPECT_EQ(transform->LocalScale(), Vec3(-2, 2, 2));
}

TEST_F(WorldTest, TheWriteBackPlacesEveryLiveTransformAsItsOwnSettersWouldAndPassesOverDestroyedOnes) {
    // More entities than the write-back fetches ahead, so that its first, middle and last ones are all seen.
    constexpr int COUNT = 40;
    // Turned and scaled, so a child's local place differs from its world place, and a write-back
    // that mixed the two would fail.
    const Ref<Transform> parent = Build("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}")->GetTransform();
    const auto placeOf = [](int index) {
        return LocalTransform{.position = {static_cast<float>(index), 0, 1}, .rotation = Euler({0, 10.f * index, 0})};
    };
    const auto hasParent = [](int index) { return index % 3 == 0; };
    // Picks 5, 12, 19, 26 and 33, and also the last one, 39, so that the list ends on a destroyed
    // transform.
    const auto isDestroyed = [](int index) { return index % 7 == 5 || index == COUNT - 1; };
    std::vector<Ref<Transform>> written;
    for (int index = 0; index < COUNT; ++index) {
        const Ref<Transform> transform = GameObject::Create("Body")->GetTransform();
        if (hasParent(index)) transform->SetParent(parent, false);
        const Entity entity = World::Default().Create(placeOf(index), transform);
        if (index % 4 == 0) World::Default().Add(entity, LocalScale{.value = Vec3(index), .flipZ = true});
        written.push_back(transform);
    }
    for (int index = 0; index < COUNT; ++index) {
        // The transforms go only after all entities are made, so the records still hold handles to
        // them, now dead, when the write-back runs.
        if (isDestroyed(index)) written[index]->GetObject().DestroyImmediate();
    }
    RunFrames();

    for (int index = 0; index < COUNT; ++index) {
        if (isDestroyed(index)) continue;
        // Placed through the setters after the frame has run, with the same parent, so any
        // difference comes from the write-back.
        const Ref<Transform> expected = GameObject::Create("Expected")->GetTransform();
        if (hasParent(index)) expected->SetParent(parent, false);
        expected->SetPosition(placeOf(index).position);
        expected->SetRotation(placeOf(index).rotation);
        EXPECT_EQ(written[index]->LocalPosition(), expected->LocalPosition()) << index;
        EXPECT_EQ(written[index]->LocalRotation(), expected->LocalRotation()) << index;
        // Index 4 has a scale record with a flipped z and must read 4, 4, -4. Those without a
        // record keep the scale of one.
        EXPECT_EQ(written[index]->LocalScale(), index % 4 == 0 ? Vec3(index, index, -index) : VEC_ONE) << index;
    }
}

}  // namespace
}  // namespace hx

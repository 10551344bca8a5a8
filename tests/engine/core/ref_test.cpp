/*
 * Tests handles that notice the end of the object they point to, and the table of lives that makes
 * this possible. The Ref tests build handles in several ways, end the object, and check that all
 * of them die together and stay dead when new objects are made. The LifeTable tests work one level
 * lower, on slots that are begun, ended and handed out again, also from several threads at once.
 */
#include "engine/core/ref.h"

#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "support/engine_test.h"

namespace hx {
namespace {

/// An interface that objects implement, as behaviours implement the views' faces.
class Shape {
public:
    virtual ~Shape() = default;
};

// Destroy marks the object as ended while its memory stays with the shared_ptr, so a test can tell
// the end of a life from the freeing of memory.
class Thing : public Object, public Shape {
public:
    void Destroy() { MarkDestroyed(); }
};

// Shares the Shape face with Thing without being one, so that a cast from Shape to Thing has
// something to fail on.
class OtherThing final : public Object, public Shape {};

/// Every way of holding a handle to one thing.
struct Handles {
    // Members are initialised in the order of their declaration: copied reads made, and cast reads
    // shape, so each source must stay declared above its reader. Only assigned starts empty and is
    // filled in the body, to cover assignment apart from copying.
    explicit Handles(Thing& thing) : made(&thing), copied(made), shape(made), cast(shape.As<Thing>()) {
        assigned = copied;
    }

    Ref<Thing> made;
    Ref<Thing> copied;
    Ref<Thing> assigned;
    Ref<Shape> shape;
    Ref<Thing> cast;
};

template <class T>
void ExpectLive(const Ref<T>& handle, T* target, const char* kind) {
    EXPECT_TRUE(handle) << kind;
    EXPECT_TRUE(handle.WasSet()) << kind;
    EXPECT_EQ(handle.Get(), target) << kind;
    EXPECT_EQ(&*handle, target) << kind;
    EXPECT_EQ(handle, Ref<T>(target)) << kind;
    EXPECT_NE(handle, Ref<T>()) << kind;
}

// A dead handle reads as null and equals an empty one, but WasSet still tells the two apart. A
// cast loses that trace: As on a dead handle gives one that was never set.
template <class T>
void ExpectDead(const Ref<T>& handle, const char* kind) {
    EXPECT_FALSE(handle) << kind;
    EXPECT_TRUE(handle.WasSet()) << kind;
    EXPECT_EQ(handle.Get(), nullptr) << kind;
    EXPECT_EQ(handle, Ref<T>()) << kind;
    EXPECT_THAT([&] { static_cast<void>(*handle); }, ThrowsError("Followed a reference to a destroyed")) << kind;
    EXPECT_FALSE(handle.template As<Thing>().WasSet()) << kind;
}

// A null thing means that every handle must be dead.
void ExpectAll(const Handles& handles, Thing* thing) {
    if (thing) {
        ExpectLive(handles.made, thing, "made");
        ExpectLive(handles.copied, thing, "copied");
        ExpectLive(handles.assigned, thing, "assigned");
        // The type is named because the handle would deduce Shape and the pointer Thing; naming it
        // lets the pointer convert to its base.
        ExpectLive<Shape>(handles.shape, thing, "shape");
        ExpectLive(handles.cast, thing, "cast");
    } else {
        ExpectDead(handles.made, "made");
        ExpectDead(handles.copied, "copied");
        ExpectDead(handles.assigned, "assigned");
        ExpectDead(handles.shape, "shape");
        ExpectDead(handles.cast, "cast");
    }
}

TEST(Ref, EveryHandleToAThingDiesWithIt) {
    // Each ending takes the shared_ptr by reference so that it can also reset the caller's own
    // pointer.
    const std::vector<std::pair<const char*, std::function<void(std::shared_ptr<Thing>&)>>> endings = {
        {"destroyed, its memory kept", [](std::shared_ptr<Thing>& thing) { thing->Destroy(); }},
        {"destroyed twice", [](std::shared_ptr<Thing>& thing) { thing->Destroy(), thing->Destroy(); }},
        {"freed", [](std::shared_ptr<Thing>& thing) { thing.reset(); }},
        {"destroyed, then freed", [](std::shared_ptr<Thing>& thing) { thing->Destroy(), thing.reset(); }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        auto thing = std::make_shared<Thing>();
        const Handles handles(*thing);
        ExpectAll(handles, thing.get());
        EXPECT_FALSE(thing->IsDestroyed());

        end(thing);
        ExpectAll(handles, nullptr);
        // The pointer is still set only for the endings that keep the memory. A handle made this
        // late must come out dead, not empty.
        if (thing) {
            EXPECT_TRUE(thing->IsDestroyed());
            ExpectDead(Ref<Thing>(thing.get()), "made from the destroyed thing");
        }
        // A thing made now may take the slot of the one that ended, which must not bring the old handles back.
        const std::vector<std::shared_ptr<Thing>> later = {std::make_shared<Thing>(), std::make_shared<Thing>()};
        ExpectAll(handles, nullptr);
        for (const auto& other : later) ExpectLive(Ref<Thing>(other.get()), other.get(), "later");
    }
}

TEST(Ref, AnEmptyHandleWasNeverSet) {
    OtherThing other;
    // The last case casts a live OtherThing: a failed cast gives an empty handle, not a dead one.
    for (const Ref<Thing>& empty : {Ref<Thing>(), Ref<Thing>(nullptr), Ref<Thing>(static_cast<Thing*>(nullptr)),
                                    Ref<Shape>(&other).As<Thing>()}) {
        EXPECT_FALSE(empty);
        EXPECT_FALSE(empty.WasSet());
        EXPECT_EQ(empty.Get(), nullptr);
        EXPECT_EQ(empty, Ref<Thing>());
        EXPECT_THAT([&] { static_cast<void>(*empty); }, ThrowsError("Followed an empty reference"));
    }
}

TEST(LifeTable, ASlotServesManyLivesButNeverTheSameTwice) {
    // With a limit of 3, a slot is retired after its third life instead of being freed again.
    LifeTable table(3);
    const LifeTable::Life first = table.Begin();
    std::vector<LifeTable::Life> ended;
    // Runs until Begin hands out another slot. The first slot is reused at once while it has lives
    // left, so the body runs three times.
    for (LifeTable::Life life = first; life.slot == first.slot; life = table.Begin()) {
        EXPECT_TRUE(life.IsLive());
        table.End(life);
        table.End(life);  // a second end frees nothing a second time
        ended.push_back(life);
    }
    EXPECT_EQ(ended.size(), 3u);
    // The early lives must stay dead although their slot was live again after them.
    for (const LifeTable::Life life : ended) EXPECT_FALSE(life.IsLive());
    // The slot retired; two new slots were taken since, one by the loop's last Begin.
    const LifeTable::Life next = table.Begin();
    EXPECT_NE(next.slot, first.slot);
    EXPECT_EQ(table.SlotCount(), 3u);
    EXPECT_FALSE(LifeTable::Life().IsLive());
}

TEST(LifeTable, HandsOutFreedSlotsBeforeNewOnes) {
    LifeTable table;
    std::vector<LifeTable::Life> lives(10'000);
    for (LifeTable::Life& life : lives) life = table.Begin();
    std::set<const std::atomic<uint32_t>*> freed;
    // Ends the lives at even indexes, which leaves 5,000 slots free between 5,000 live ones.
    for (size_t index = 0; index < lives.size(); index += 2) table.End(lives[index]), freed.insert(lives[index].slot);
    for (size_t index = 0; index < lives.size(); ++index) EXPECT_EQ(lives[index].IsLive(), index % 2 == 1);
    // Erasing gives 1 only for a slot that was freed and not yet handed out again, so this catches
    // both a new slot and a repeated one.
    for (size_t index = 0; index < lives.size(); index += 2) EXPECT_EQ(freed.erase(table.Begin().slot), 1u);
    EXPECT_EQ(table.SlotCount(), lives.size());
}

TEST(LifeTable, LivesBeginAndEndOnManyThreads) {
    LifeTable table;
    const auto churn = [&] {
        std::vector<LifeTable::Life> mine;
        for (int round = 0; round < 2'000; ++round) {
            for (int made = 0; made < 8; ++made) mine.push_back(table.Begin());
            for (const LifeTable::Life life : mine) {
                // If two threads held the same slot, one could end it while the other still counts
                // on it.
                if (!life.IsLive()) ADD_FAILURE() << "a live slot was handed out twice";
            }
            for (const LifeTable::Life life : mine) table.End(life);
            mine.clear();
        }
    };
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) threads.emplace_back(churn);
    for (std::thread& thread : threads) thread.join();
    // Each of the 4 threads holds at most 8 lives at a time, so 32 slots are enough if freed ones
    // are reused.
    EXPECT_LE(table.SlotCount(), 4u * 8u);
}

}  // namespace
}  // namespace hx

/*
 * Tests tasks, promises, signals and parallel jobs where things end early or fail. Coroutines wait
 * on a promise or the next frame, and RunFrames drives those that wait for frames.
 */
#include "engine/core/task.h"

#include "engine/core/jobs.h"
#include "engine/core/signal.h"
#include "engine/scene/waits.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using TaskTest = EngineTest;

// The unnamed pointer is copied into the coroutine's frame, so its use count shows whether the
// frame still exists.
Task<int> Doubled(Task<int> source, std::shared_ptr<int> /*heldByTheFrame*/ = nullptr) {
    co_return 2 * co_await source;
}

Task<> FailNextFrame() {
    co_await NextFrame();
    throw Error("late failure");
}

TEST_F(TaskTest, WaitersGoOnInsideTheFirstAnswer) {
    const Promise<int> promise;
    const Task<int> first = Doubled(Doubled(promise.GetTask()));
    EXPECT_FALSE(first.IsDone());
    // The chain finishes inside this call: 3 becomes 6, then 12. The second answer changes
    // nothing.
    promise.Resolve(3);
    promise.Resolve(100);
    EXPECT_EQ(first.Result(), 12);
    EXPECT_EQ(Doubled(promise.GetTask()).Result(), 6);
}

TEST_F(TaskTest, ADroppedPromiseEndsTheWholeChain) {
    const auto witness = std::make_shared<int>();
    std::optional<Promise<int>> promise(std::in_place);
    const Task<int> source = promise->GetTask();
    // Nobody keeps the returned task, and both frames hold the witness until the promise goes.
    Doubled(Doubled(source, witness), witness);
    promise.reset();
    EXPECT_EQ(witness.use_count(), 1);

    // Here the promise is gone before the wait begins.
    Doubled(source, witness);
    RunFrames();
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(TaskTest, AFailureIsLoggedOnlyWhenNobodyAwaitsIt) {
    FailNextFrame();
    // WhenAll awaits this second failure, so it reaches Result and only the first one is logged.
    const Task<> awaited = WhenAll({FailNextFrame(), Task<>()});
    RunFrames();
    EXPECT_THAT([&] { awaited.Result(); }, ThrowsError("late failure"));
    EXPECT_EQ(log.TakeErrors("late failure"), 1);
}

TEST_F(TaskTest, SignalsSurviveWhatTheirHandlersDo) {
    auto signal = std::make_unique<Signal<int>>();
    const Ref<GameObject> owner = GameObject::Create("Owner");
    std::string calls;
    const Connection thrower = signal->Connect([](int) { throw Error("bad handler"); });
    // Destroys the owner and the signal itself in mid-raise: the owner's handler is skipped, the
    // last one still runs.
    const Connection killer = signal->Connect([&](int) { calls += 'k', owner->DestroyImmediate(), signal.reset(); });
    signal->Connect(*owner, [&](int) { calls += 'o'; });
    const Connection last = signal->Connect([&](int value) { calls += ToText(value); });
    signal->Raise(7);
    EXPECT_EQ(calls, "k7");
    EXPECT_EQ(log.TakeErrors("bad handler"), 1);
}

TEST(Jobs, EveryBatchRunsAndTheEarliestFailureWins) {
    std::vector<int> visits(1000);
    const auto job = [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) ++visits[i];
        // Batches start at multiples of 16, so those at 64, 80 and up to 992 all fail; the one at
        // 64 must be reported.
        if (begin >= 64) throw Error("batch at {0}.", begin);
    };
    EXPECT_THAT([&] { ParallelFor(visits.size(), 16, job); }, ThrowsError("batch at 64."));
    EXPECT_THAT(visits, testing::Each(1));
}

}  // namespace
}  // namespace hx

#include "engine/core/jobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
extern "C" void __tsan_acquire(void* address);  // NOLINT(bugprone-reserved-identifier)
extern "C" void __tsan_release(void* address);  // NOLINT(bugprone-reserved-identifier)
#define HEXMARCH_THREAD_SANITIZER
#endif
#endif

namespace hx {
namespace {

/// The worker threads take their batches through a library that the thread sanitizer cannot see into, so it is told
/// that each batch comes after the call began and before it returns. The tokens are not captured, for a batch reads
/// its captures before it could acquire one.
int batchesBegin = 0;
int batchesEnd = 0;

void Release([[maybe_unused]] void* token) {
#ifdef HEXMARCH_THREAD_SANITIZER
    __tsan_release(token);
#endif
}

void Acquire([[maybe_unused]] void* token) {
#ifdef HEXMARCH_THREAD_SANITIZER
    __tsan_acquire(token);
#endif
}

std::atomic<int> sharingCalls = 0;

/// Empty when jobs run on the calling thread alone.
std::unique_ptr<tbb::task_arena>& Arena() {
    static auto arena = std::make_unique<tbb::task_arena>();
    return arena;
}

}  // namespace

void ParallelFor(size_t count, size_t batchSize, const std::function<void(size_t, size_t)>& job) {
    batchSize = std::max<size_t>(batchSize, 1);
    const size_t batchCount = (count + batchSize - 1) / batchSize;

    std::mutex failureMutex;
    std::exception_ptr failure;
    size_t failedBatch = batchCount;
    const auto runBatch = [&](size_t batch) {
        Acquire(&batchesBegin);
        try {
            job(batch * batchSize, std::min(count, (batch + 1) * batchSize));
        } catch (...) {
            const std::scoped_lock lock(failureMutex);
            if (batch <= failedBatch) {
                failedBatch = batch;
                failure = std::current_exception();
            }
        }
        Release(&batchesEnd);
    };

    if (batchCount > 1 && Arena()) {
        Release(&batchesBegin);
        ++sharingCalls;
        Arena()->execute([&] { tbb::parallel_for(size_t{0}, batchCount, runBatch); });
        --sharingCalls;
        Acquire(&batchesEnd);
    } else {
        for (size_t batch = 0; batch < batchCount; ++batch) runBatch(batch);
    }
    if (failure) std::rethrow_exception(failure);
}

bool IsSharingBatches() { return sharingCalls > 0; }

void SetJobThreadCount(int count) {
    Arena() =
        count == 1 ? nullptr : std::make_unique<tbb::task_arena>(count > 0 ? count : int{tbb::task_arena::automatic});
}

}  // namespace hx

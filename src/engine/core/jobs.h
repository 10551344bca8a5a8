#pragma once

#include <cstddef>
#include <functional>

namespace hx {

/// Calls the job with the ranges [begin, end) that cut [0, count) into batches, on the worker threads, and returns when
/// all are done. The ranges are the same on any number of threads; a single batch runs inline.
/// Every batch runs even when one throws; the exception of the earliest is then rethrown.
void ParallelFor(size_t count, size_t batchSize, const std::function<void(size_t begin, size_t end)>& job);

/// Whether some ParallelFor is sharing out its batches between threads at this moment.
bool IsSharingBatches();

/// How many threads, the caller's among them, share a ParallelFor. 0 means one for each core.
void SetJobThreadCount(int count);

}  // namespace hx

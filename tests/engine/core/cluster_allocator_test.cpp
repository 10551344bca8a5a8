/*
 * Checks the block pool and the standard allocator built on it: blocks are aligned, do not
 * overlap, lie close together and are reused last in, first out. Tests fill whole blocks with a
 * known byte and read it back later, so that a block handed out twice or reaching into its
 * neighbour shows up. TakenCount follows the blocks that are out, and each test brings it back to
 * where it began.
 */
#include "engine/core/cluster_allocator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace hx {
namespace {

// Sorted, so that comparing neighbours is enough to find any overlap, whatever order the pool
// handed them out in.
std::vector<uintptr_t> Addresses(const std::vector<void*>& blocks) {
    std::vector<uintptr_t> addresses;
    for (void* block : blocks) addresses.push_back(reinterpret_cast<uintptr_t>(block));
    std::ranges::sort(addresses);
    return addresses;
}

TEST(ClusterAllocatorTest, BlocksAreAlignedApartAndCloseTogetherAndAGivenBackBlockIsTheNextTaken) {
    struct Case {
        size_t size;
        size_t alignment;
        // The size rounded up to the alignment: 20 bytes aligned to 8 take 24.
        size_t stride;
        /// A block larger than a chunk has a chunk of its own.
        bool sharesChunks = true;
    };
    for (const Case& each :
         {Case{40, 8, 40}, Case{20, 8, 24}, Case{1, 1, 1}, Case{272, 16, 272}, Case{300000, 16, 300000, false}}) {
        SCOPED_TRACE(each.size);
        BlockPool pool(each.size, each.alignment);
        // Small blocks add up to about 200000 bytes, for instance 5000 blocks of 40. The minimum
        // of 3 serves the largest size, where the division gives 0, and keeps blocks[0] and
        // blocks[count / 2] apart.
        const size_t count = std::max<size_t>(3, 200000 / each.size);
        std::vector<void*> blocks;
        for (size_t index = 0; index < count; ++index) {
            blocks.push_back(pool.Take());
            // Every byte is the block's own: the sanitizers report a write past a chunk or into another block.
            std::memset(blocks.back(), static_cast<int>(index), each.size);
        }
        EXPECT_EQ(pool.TakenCount(), count);
        const std::vector<uintptr_t> addresses = Addresses(blocks);
        for (size_t index = 0; index < count; ++index) {
            EXPECT_EQ(addresses[index] % each.alignment, 0u);
            if (index > 0) EXPECT_GE(addresses[index] - addresses[index - 1], each.stride);
            // Only the low byte of the index was written, so block 300 holds 44; the cast brings
            // the expected value to the same range.
            EXPECT_EQ(*static_cast<unsigned char*>(blocks[index]), static_cast<unsigned char>(index));
        }
        // Blocks taken one after another lie one after another.
        if (each.sharesChunks)
            EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[1]) - reinterpret_cast<uintptr_t>(blocks[0]), each.stride);

        pool.Give(blocks[count / 2]);
        pool.Give(blocks[0]);
        EXPECT_EQ(pool.TakenCount(), count - 2);
        // The block given back last comes out first. After both takes every block is out again, so
        // the loop below gives each back exactly once.
        EXPECT_EQ(pool.Take(), blocks[0]);
        EXPECT_EQ(pool.Take(), blocks[count / 2]);
        for (void* block : blocks) pool.Give(block);
        EXPECT_EQ(pool.TakenCount(), 0u);
    }
}

TEST(ClusterAllocatorTest, ThreadsTakeAndGiveBackBlocksWithoutSharingAny) {
    BlockPool pool(64, 8);
    constexpr int THREADS = 4;
    constexpr int ROUNDS = 50;
    constexpr int BLOCKS = 100;
    std::vector<std::vector<void*>> kept(THREADS);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < THREADS; ++thread) {
        // Each thread writes to its own element of kept, which has its full size before the first
        // thread starts, so the references stay valid and need no lock.
        threads.emplace_back([&pool, &mine = kept[thread], thread] {
            for (int round = 0; round < ROUNDS; ++round) {
                std::vector<void*> taken;
                for (int block = 0; block < BLOCKS; ++block) {
                    taken.push_back(pool.Take());
                    // The thread's number marks the block; any other byte found after the round
                    // was written by another thread.
                    std::memset(taken.back(), thread, 64);
                }
                for (void* block : taken) {
                    const auto* bytes = static_cast<const unsigned char*>(block);
                    if (std::any_of(bytes, bytes + 64, [thread](unsigned char byte) { return byte != thread; })) {
                        ADD_FAILURE() << "another thread wrote into a block of thread " << thread;
                    }
                }
                // Each thread keeps its last round's blocks, so that the end can count them.
                if (round + 1 == ROUNDS) mine = taken;
                if (round + 1 < ROUNDS) {
                    for (void* block : taken) pool.Give(block);
                }
            }
        });
    }
    // Joining comes first, as kept may be read only once no thread writes to it.
    for (std::thread& thread : threads) thread.join();

    std::set<void*> distinct;
    for (const auto& mine : kept) distinct.insert(mine.begin(), mine.end());
    // A set drops duplicates, so a block held by two threads would leave fewer than 4 * 100.
    EXPECT_EQ(distinct.size(), size_t{THREADS * BLOCKS});
    EXPECT_EQ(pool.TakenCount(), size_t{THREADS * BLOCKS});
    for (void* block : distinct) pool.Give(block);
    EXPECT_EQ(pool.TakenCount(), 0u);
}

TEST(ClusterAllocatorTest, SingleObjectsComeFromThePoolOfTheirTypeAndArraysFromTheHeap) {
    struct Piece {
        double value[3];
    };
    ClusterAllocator<Piece> allocator;
    BlockPool& pool = ClusterAllocator<Piece>::Blocks();
    // The pool belongs to the type, not to this allocator, so counts are compared with what was
    // there before.
    const size_t before = pool.TakenCount();

    std::vector<Piece, ClusterAllocator<Piece>> array(1000, Piece{}, allocator);
    // Growing asks for many objects at once, which must go past the pool and leave its count
    // alone.
    array.resize(5000);
    EXPECT_EQ(pool.TakenCount(), before);

    Piece* first = allocator.allocate(1);
    // An allocator converted from another type, as containers do for their nodes, still takes from
    // the pool of Piece, so the two blocks lie side by side.
    Piece* second = ClusterAllocator<Piece>(ClusterAllocator<int>()).allocate(1);
    EXPECT_EQ(pool.TakenCount(), before + 2);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(second) - reinterpret_cast<uintptr_t>(first), sizeof(Piece));
    allocator.deallocate(second, 1);
    allocator.deallocate(first, 1);
    EXPECT_EQ(pool.TakenCount(), before);
    EXPECT_TRUE(allocator == ClusterAllocator<int>());
}

}  // namespace
}  // namespace hx

#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace hx {

namespace detail {
/// The slot of the life of no object, which never lives: it holds no generation but 1, and that life's is 0.
inline constinit std::atomic<uint32_t> noLifeSlot{1};
}  // namespace detail

/// The lives of objects, side by side in slots, so that testing a handle reads one small number that shares its line
/// with those of the objects made next to it.
///
/// A slot counts the lives that it has held. An object takes a slot and the slot's count as its life; a handle keeps
/// both, and its object lives while the two still match. Ending a life counts on, so the slot can serve the next
/// object without bringing any old handle back. A slot whose count would run out is never handed out again, and the
/// table frees no slot while it lasts, so a handle may test its slot for as long as the handle lasts.
///
/// Lives begin and end under a lock, on any thread; testing one takes no lock, and a handle is copied as plain words.
class LifeTable {
public:
    struct Life {
        std::atomic<uint32_t>* slot = &detail::noLifeSlot;
        /// 0 only in the life of no object.
        uint32_t generation = 0;

        bool IsLive() const { return slot->load(std::memory_order_relaxed) == generation; }
    };

    /// A slot holds this many lives at most; only tests ask for fewer.
    static constexpr uint32_t LAST_GENERATION = std::numeric_limits<uint32_t>::max();

    explicit LifeTable(uint32_t lastGeneration = LAST_GENERATION) : _lastGeneration(lastGeneration) {}
    LifeTable(const LifeTable&) = delete;
    LifeTable& operator=(const LifeTable&) = delete;

    /// The life of a new object: in the slot freed last if there is one, in the next new one otherwise.
    Life Begin();
    /// Ends the life, if it has not ended already, and frees its slot.
    void End(Life life);

    /// The slots handed out so far, retired ones among them.
    size_t SlotCount() const;

private:
    static constexpr size_t CHUNK_SIZE = 4096;

    const uint32_t _lastGeneration;
    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<std::atomic<uint32_t>[]>> _chunks;
    /// Taken in the last chunk.
    size_t _taken = CHUNK_SIZE;
    std::vector<std::atomic<uint32_t>*> _free;
};

/// The lives of every Object. The table is never destroyed, because handles may still be tested while the program's
/// statics end.
LifeTable& ObjectLives();

}  // namespace hx

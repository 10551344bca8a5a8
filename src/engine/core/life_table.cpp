/*
 * Hands out and ends lives by counting in reusable slots. Begin prefers a freed slot, whose count
 * End has already moved past the old handles, and otherwise takes the next of the newest chunk.
 */
#include "engine/core/life_table.h"

namespace hx {

LifeTable::Life LifeTable::Begin() {
    const std::scoped_lock lock(_mutex);
    if (!_free.empty()) {
        std::atomic<uint32_t>* slot = _free.back();
        _free.pop_back();
        return {slot, slot->load(std::memory_order_relaxed)};
    }
    // Also true before the first life, when there is no chunk yet.
    if (_taken == CHUNK_SIZE) {
        _chunks.push_back(std::make_unique<std::atomic<uint32_t>[]>(CHUNK_SIZE));
        _taken = 0;
    }
    std::atomic<uint32_t>* slot = &_chunks.back()[_taken++];
    slot->store(1, std::memory_order_relaxed);
    return {slot, 1};
}

void LifeTable::End(Life life) {
    const std::scoped_lock lock(_mutex);
    // Ending a life twice must not free its slot twice, or two objects would share it.
    if (life.generation == 0 || !life.IsLive()) return;
    if (life.generation == _lastGeneration) {
        // Retired, so that its counts never come round again.
        life.slot->store(0, std::memory_order_relaxed);
        return;
    }
    life.slot->store(life.generation + 1, std::memory_order_relaxed);
    _free.push_back(life.slot);
}

size_t LifeTable::SlotCount() const {
    const std::scoped_lock lock(_mutex);
    return _chunks.size() * CHUNK_SIZE - (CHUNK_SIZE - _taken);
}

LifeTable& ObjectLives() {
    static auto* const table = new LifeTable();
    return *table;
}

}  // namespace hx

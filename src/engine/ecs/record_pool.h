#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ecs/entity.h"

namespace hx {

/// What a pool must know about the records it stores.
struct RecordType {
    const std::type_info* info = nullptr;
    size_t size = 0;
    void (*destroy)(void* record) = nullptr;

    template <class T>
    static RecordType Of() {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return {&typeid(T), sizeof(T), [](void* record) { static_cast<T*>(record)->~T(); }};
    }

    /// Every type that the program stores on entities; complete before main starts.
    static const std::vector<RecordType>& All();
    static size_t Register(RecordType type);
};

/// The place of T in RecordType::All.
template <class T>
inline const size_t RECORD_ID = RecordType::Register(RecordType::Of<T>());

/// All records of one type, listed in the order in which they were added. A record never moves, and a removed one
/// keeps its storage until the next Sweep, so references survive whatever a rule does to the world meanwhile.
///
/// A new record takes the first free place after the one added before it, going round to the first page when it
/// reaches the end of the last, so that a walk finds its records in ascending order as far as the free places allow.
class RecordPool {
public:
    /// `record` is null where one has been removed, until a sweep closes the gaps.
    struct Member {
        Entity entity;
        void* record = nullptr;
    };

    explicit RecordPool(RecordType type);
    RecordPool(RecordPool&&) = default;
    ~RecordPool();

    void* Find(Entity entity) const {
        if (entity.index >= _slotCount) return nullptr;
        const Slot& slot = _slots[entity.index];
        return slot.version == entity.version ? slot.record : nullptr;
    }

    /// Throws when the entity has no record here.
    void* Get(Entity entity) const {
        void* record = Find(entity);
        if (!record) ThrowMissing(entity);
        return record;
    }

    const std::vector<Member>& Members() const { return _members; }
    size_t Count() const { return _members.size() - _removed.size() - _gaps; }
    /// Counts the records added and removed here, and the sweeps that closed gaps: while it stands, so do Members.
    uint64_t Changes() const { return _changes; }
    /// Those removed since the last sweep.
    size_t RemovedCount() const { return _removed.size(); }

    /// Lists an entity that has no record here, and returns the raw storage in which the caller must build it.
    void* Insert(Entity entity);
    /// False when there was nothing to remove.
    bool Remove(Entity entity);

    /// Destroys the removed records, and closes the gaps in Members once they are many: each close rewrites the
    /// places of all the members after the first gap.
    void Sweep();

private:
    struct Slot {
        void* record = nullptr;
        uint32_t version = 0;
        uint32_t position = 0;
    };

    [[noreturn]] void ThrowMissing(Entity entity) const;
    /// Marks the first free place at or after the cursor as taken, and returns it; adds a page when none is free.
    size_t TakePlace();
    /// The first free place at or after `from`, or the number of places when there is none.
    size_t FindFree(size_t from) const;
    std::byte* Address(size_t place) const {
        return _pages[place / _pagePlaces].get() + place % _pagePlaces * _type.size;
    }
    size_t PlaceOf(const void* record) const;
    void AddPage();

    RecordType _type;
    uint64_t _changes = 0;
    std::vector<Slot> _slots;
    /// The size of `_slots`, which every lookup compares first.
    size_t _slotCount = 0;
    std::vector<Member> _members;
    std::vector<void*> _removed;
    /// Members whose records were destroyed by earlier sweeps.
    size_t _gaps = 0;
    /// One bit a place, set while it is free. Places are numbered through the pages in the order they were added.
    std::vector<uint64_t> _free;
    /// Where the search for the next free place starts: just after the last place taken.
    size_t _cursor = 0;
    size_t _pagePlaces;
    std::vector<std::unique_ptr<std::byte[]>> _pages;
    /// The pages' first bytes in ascending order, each with its number, to tell the place of a removed record.
    std::vector<std::pair<const std::byte*, size_t>> _pagesByAddress;
};

/// Random access to the records of one type; `Lookup<const T>` only reads. It stays valid as long as its world.
template <class T>
class Lookup {
public:
    Lookup() = default;
    explicit Lookup(const RecordPool& pool) : _pool(&pool) {}

    bool Has(Entity entity) const { return _pool->Find(entity) != nullptr; }
    T* TryGet(Entity entity) const { return static_cast<T*>(_pool->Find(entity)); }
    /// Moves with every record added to or removed from the pool, and with every sweep that closes its gaps.
    uint64_t Changes() const { return _pool->Changes(); }

    /// The record itself, not a copy. Throws when the entity is null, gone or without one.
    T& operator[](Entity entity) const { return *static_cast<T*>(_pool->Get(entity)); }

private:
    const RecordPool* _pool = nullptr;
};

}  // namespace hx

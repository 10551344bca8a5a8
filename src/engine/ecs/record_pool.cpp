/*
 * Keeps records in pages that stay put, with a bitmap of free places. Insert takes a place, points
 * the entity's slot at it and appends a member; Remove empties both but only queues the record,
 * and Sweep later destroys it and frees its place. A slot also holds its member's position, so
 * whatever shifts the members must rewrite the slots.
 */
#include "engine/ecs/record_pool.h"

#include <algorithm>
#include <bit>

#include <sanitizer/asan_interface.h>

#include "engine/core/error.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

constexpr size_t PAGE_BYTES = 32768;
constexpr size_t WORD_BITS = 64;
/// A sweep closes the gaps in the members once one member in this many is one.
constexpr size_t MEMBERS_TO_A_GAP = 8;

// A static inside a function is built on first use, so types can register during static
// initialisation in whatever order that runs.
std::vector<RecordType>& Registry() {
    static std::vector<RecordType> types;
    return types;
}

}  // namespace

const std::vector<RecordType>& RecordType::All() { return Registry(); }

size_t RecordType::Register(RecordType type) {
    Registry().push_back(type);
    return Registry().size() - 1;
}

// A record larger than a page still gets one place, in a page of its own size.
RecordPool::RecordPool(RecordType type) : _type(type), _pagePlaces(std::max<size_t>(PAGE_BYTES / type.size, 1)) {}

RecordPool::~RecordPool() {
    // Removed records are no longer reachable through the members, so the sweep destroys them and
    // the loop the rest, each once.
    Sweep();
    for (const Member& member : _members) {
        if (member.record) _type.destroy(member.record);
    }
}

void* RecordPool::Insert(Entity entity) {
    void* record = Address(TakePlace());
    ASAN_UNPOISON_MEMORY_REGION(record, _type.size);
    ++_changes;
    if (entity.index >= _slots.size()) {
        _slots.resize(entity.index + 1);
        _slotCount = _slots.size();
    }
    // The position is the index that the member is about to get, so it is read before the push.
    _slots[entity.index] = {record, entity.version, static_cast<uint32_t>(_members.size())};
    _members.push_back({entity, record});
    return record;
}

bool RecordPool::Remove(Entity entity) {
    void* record = Find(entity);
    if (!record) return false;
    // The member is emptied rather than erased, which keeps the positions in the other slots right
    // and a walk in progress undisturbed.
    _members[_slots[entity.index].position].record = nullptr;
    _slots[entity.index] = {};
    _removed.push_back(record);
    ++_changes;
    return true;
}

void RecordPool::Sweep() {
    if (_removed.empty()) return;
    for (void* record : _removed) {
        _type.destroy(record);
        // Under the address sanitizer, a reference that is kept beyond this point is reported.
        ASAN_POISON_MEMORY_REGION(record, _type.size);
        const size_t place = PlaceOf(record);
        // Only from here on can TakePlace hand the place out again. Place 70, for example, is bit
        // 6 of word 1.
        _free[place / WORD_BITS] |= uint64_t{1} << place % WORD_BITS;
    }
    _gaps += _removed.size();
    _removed.clear();
    // With 100 members, 12 gaps are left alone (96 is below 100) and 13 are closed (104).
    if (_gaps * MEMBERS_TO_A_GAP < _members.size()) return;
    _gaps = 0;
    ++_changes;
    // Short-lived records are the newest, so the gaps tend to lie near the end: what comes before the first keeps its
    // place, and its slots are left as they are.
    const auto isGap = [](const Member& member) { return member.record == nullptr; };
    const auto firstGap = std::ranges::find_if(_members, isGap);
    const auto from = static_cast<uint32_t>(firstGap - _members.begin());
    _members.erase(std::remove_if(firstGap, _members.end(), isGap), _members.end());
    for (uint32_t position = from; position < _members.size(); ++position) {
        // With a stale position, Remove would empty the member of another entity.
        _slots[_members[position].entity.index].position = position;
    }
}

void RecordPool::ThrowMissing(Entity entity) const {
    throw Error("Entity {0}:{1} has no {2}", entity.index, entity.version, TypeName(*_type.info));
}

size_t RecordPool::TakePlace() {
    const size_t places = _pages.size() * _pagePlaces;
    size_t place = FindFree(_cursor);
    if (place == places) place = FindFree(0);
    if (place == places) {
        AddPage();
        // Places are numbered on through the pages, so the old total is the first place of the new
        // page.
        place = places;
    }
    _free[place / WORD_BITS] &= ~(uint64_t{1} << place % WORD_BITS);
    _cursor = place + 1;
    return place;
}

size_t RecordPool::FindFree(size_t from) const {
    const size_t places = _pages.size() * _pagePlaces;
    if (from >= places) return places;
    size_t word = from / WORD_BITS;
    // Hides the places below `from` in the first word; later words are searched whole.
    uint64_t bits = _free[word] & (~uint64_t{0} << from % WORD_BITS);
    while (bits == 0) {
        if (++word == _free.size()) return places;
        bits = _free[word];
    }
    return word * WORD_BITS + static_cast<size_t>(std::countr_zero(bits));
}

size_t RecordPool::PlaceOf(const void* record) const {
    const auto* byte = static_cast<const std::byte*>(record);
    // Finds the first page that starts after the record, so the one before it holds the record. In
    // page 2, with 100 places a page, the fourth record has place 203.
    const auto after = std::ranges::upper_bound(_pagesByAddress, byte, {}, [](const auto& page) { return page.first; });
    const auto& [first, page] = *(after - 1);
    return page * _pagePlaces + static_cast<size_t>(byte - first) / _type.size;
}

void RecordPool::AddPage() {
    const size_t first = _pages.size() * _pagePlaces;
    const std::byte* page = _pages.emplace_back(std::make_unique<std::byte[]>(_pagePlaces * _type.size)).get();
    const std::pair<const std::byte*, size_t> entry(page, _pages.size() - 1);
    _pagesByAddress.insert(std::ranges::upper_bound(_pagesByAddress, entry), entry);
    // Pages may share a word: with 100 places a page, the second starts at bit 36 of word 1. Bits
    // beyond the last place stay clear, so FindFree never returns one of them.
    _free.resize((first + _pagePlaces + WORD_BITS - 1) / WORD_BITS);
    for (size_t place = first; place < first + _pagePlaces; ++place) {
        _free[place / WORD_BITS] |= uint64_t{1} << place % WORD_BITS;
    }
}

}  // namespace hx

#include "engine/ecs/record_pool.h"

#include <algorithm>

#include <sanitizer/asan_interface.h>

#include "engine/core/error.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

constexpr size_t PAGE_BYTES = 32768;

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

RecordPool::~RecordPool() {
    Sweep();
    for (const Member& member : _members) _type.destroy(member.record);
}

void* RecordPool::Insert(Entity entity) {
    if (_vacant.empty()) AddPage();
    void* record = _vacant.back();
    _vacant.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(record, _type.size);
    ++_changes;
    if (entity.index >= _slots.size()) _slots.resize(entity.index + 1);
    _slots[entity.index] = {record, entity.version, static_cast<uint32_t>(_members.size())};
    _members.push_back({entity, record});
    return record;
}

bool RecordPool::Remove(Entity entity) {
    void* record = Find(entity);
    if (!record) return false;
    _members[_slots[entity.index].position].record = nullptr;
    _slots[entity.index] = {};
    _removed.push_back(record);
    ++_changes;
    return true;
}

void RecordPool::Sweep() {
    if (_removed.empty()) return;
    ++_changes;
    // Short-lived records are the newest, so the gaps tend to lie near the end: what comes before the first keeps its
    // place, and its slots are left as they are.
    const auto isGap = [](const Member& member) { return member.record == nullptr; };
    const auto firstGap = std::ranges::find_if(_members, isGap);
    const auto from = static_cast<uint32_t>(firstGap - _members.begin());
    _members.erase(std::remove_if(firstGap, _members.end(), isGap), _members.end());
    for (uint32_t position = from; position < _members.size(); ++position) {
        _slots[_members[position].entity.index].position = position;
    }
    for (void* record : _removed) {
        _type.destroy(record);
        // Under the address sanitizer, a reference that is kept beyond this point is reported.
        ASAN_POISON_MEMORY_REGION(record, _type.size);
        _vacant.push_back(record);
    }
    _removed.clear();
}

void RecordPool::ThrowMissing(Entity entity) const {
    throw Error("Entity {0}:{1} has no {2}", entity.index, entity.version, TypeName(*_type.info));
}

void RecordPool::AddPage() {
    const size_t capacity = std::max<size_t>(PAGE_BYTES / _type.size, 1);
    std::byte* page = _pages.emplace_back(std::make_unique<std::byte[]>(capacity * _type.size)).get();
    // Last place first, so that records added one after another lie one after another.
    for (size_t place = capacity; place-- > 0;) _vacant.push_back(page + place * _type.size);
}

}  // namespace hx

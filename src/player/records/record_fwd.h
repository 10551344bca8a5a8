#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/observable_list.h"
#include "engine/core/observable_property.h"

namespace hx {

struct CardInfo;
struct EquipmentInfo;
struct GroupInfo;
struct ItemInfo;
struct LineupCardInfo;
struct LineupInfo;
struct PlayerInfo;
struct SkillInfo;
struct StageEventInfo;
struct StageInfo;

// Records are shared between the player, the rules and the views, and compared by identity.
using CardPtr = std::shared_ptr<CardInfo>;
using EquipmentPtr = std::shared_ptr<EquipmentInfo>;
using GroupPtr = std::shared_ptr<GroupInfo>;
using ItemPtr = std::shared_ptr<ItemInfo>;
using LineupCardPtr = std::shared_ptr<LineupCardInfo>;
using LineupPtr = std::shared_ptr<LineupInfo>;
using SkillPtr = std::shared_ptr<SkillInfo>;
using StageEventPtr = std::shared_ptr<StageEventInfo>;
using StagePtr = std::shared_ptr<StageInfo>;

/// A list that views can watch. Null means that the record has no such list, which is not the same as an empty one.
template <class T>
using SharedList = std::shared_ptr<ObservableList<T>>;

/// A value that views can watch; null when the record has none.
template <class T>
using SharedProperty = std::shared_ptr<ObservableProperty<T>>;

template <class T>
SharedList<T> NewList() {
    return std::make_shared<ObservableList<T>>();
}

template <class T>
SharedProperty<T> NewProperty(T value) {
    return std::make_shared<ObservableProperty<T>>(std::move(value));
}

/// The first record of `records` whose `id` is that one, or null.
template <class List>
auto FindById(const List& records, int64_t id) -> std::remove_cvref_t<decltype(*records.begin())> {
    for (const auto& record : records) {
        if (record->id == id) return record;
    }
    return nullptr;
}

/// Stores a record back in its place, which makes the list's views read it again. With `byId` the list's own record of
/// that id, if there is one, first takes over the given one's state; without, the record itself must be in the list.
template <class Record>
void RefreshInList(ObservableList<std::shared_ptr<Record>>& list, const std::shared_ptr<Record>& record, bool byId) {
    const std::shared_ptr<Record> listed = byId ? FindById(list, record->id) : record;
    if (!listed) return;
    listed->Update(*record);
    list.Set(list.IndexOf(listed), listed);
}

/// A copy to walk while the list changes, or while its observers run.
template <class T>
std::vector<T> Snapshot(const ObservableList<T>& list) {
    return list.Items();
}

}  // namespace hx

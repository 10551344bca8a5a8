#pragma once

#include <cstddef>

#include "battle/base/battle_world.h"
#include "engine/ecs/world.h"

namespace hx {

/// The record of its type that the battle's world holds, for code outside the systems. Systems ask their own world.
template <class Record>
Record& HeldRecord() {
    return BattleWorldLink::Linked().Held<Record>();
}

/// A name for one field of a record that the battle's world holds, read and assigned like the field itself. It keeps
/// the names that code outside the systems knows a higher class by, while the state lives in the world.
template <class Record, class T, T Record::*Field>
class HeldField {
public:
    operator T() const { return Get(); }
    const HeldField& operator=(T value) const {
        Get() = value;
        return *this;
    }

    T& Get() const { return HeldRecord<Record>().*Field; }
    T* operator->() const { return &Get(); }
    /// For a table: an entry, which may be assigned.
    decltype(auto) operator[](size_t index) const { return Get()[index]; }
};

/// The live records that systems keep on their own entities, in the battle's world, for code outside the systems.
struct HeldSingletons {
    template <class Record>
    static Record& GetSingletonComponent() {
        return BattleWorldLink::Linked().Singleton<Record>();
    }
    /// Writes the record on the system's own entity, and adds it there when it is missing.
    template <class SystemType, class Record>
    static void SetSingletonComponent(const Record& record) {
        World& world = BattleWorldLink::Linked();
        const Entity owner = world.GetSystem<SystemType>().SystemEntity();
        if (Record* held = world.TryGet<Record>(owner)) {
            *held = record;
        } else {
            world.Add<Record>(owner, record);
        }
    }
};

}  // namespace hx

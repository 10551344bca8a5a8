#pragma once

#include "engine/ecs/world.h"

namespace hx {

/// A name for one field of a record that the battle's world holds, read and assigned like the field itself. It keeps
/// the names that code outside the systems knows a higher class by, while the state lives in the world.
template <class Record, class T, T Record::*Field>
class HeldField {
public:
    operator T() const { return World::Default().Held<Record>().*Field; }
    const HeldField& operator=(T value) const {
        World::Default().Held<Record>().*Field = value;
        return *this;
    }
};

}  // namespace hx

#pragma once

#include "engine/ecs/world.h"

namespace hx {

/// The world that a scene component reads, handed to it where it is composed. A component may keep it: the world that
/// the engine runs ends only after every scene has been unloaded.
class WorldRef {
public:
    WorldRef() = default;
    explicit WorldRef(World& world) : _world(&world) {}

    /// Throws when none has been handed in.
    World& operator*() const;
    World* operator->() const { return &**this; }
    explicit operator bool() const { return _world != nullptr; }

private:
    World* _world = nullptr;
};

}  // namespace hx

#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/world.h"

namespace hx {

/// A rule that runs over a world's records once a frame. It lives as long as the world.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// An exception ends this update alone: the group logs it and goes on with the next system.
    virtual void OnUpdate() {}

    /// The entity that carries this system's singleton records.
    Entity SystemEntity() const { return _entity; }

protected:
    /// Runs when the system joins its group; the place for lookups and singleton records.
    virtual void OnCreate() {}

    World& GetWorld() const { return *_world; }

private:
    friend class SystemGroup;

    World* _world = nullptr;
    Entity _entity;
};

/// Systems, or further groups, that update in the order in which they were added.
class SystemGroup : public System {
public:
    SystemGroup() = default;

    /// A root group of `world`.
    explicit SystemGroup(World& world) { _world = &world; }

    template <class T>
    T& Add() {
        return static_cast<T&>(Adopt(std::make_unique<T>()));
    }

    void OnUpdate() override;

private:
    System& Adopt(std::unique_ptr<System> system);

    std::vector<std::unique_ptr<System>> _members;
};

}  // namespace hx

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/ecs/world.h"

namespace hx {

/// Changes to a world that are held back until Playback, for a pass that must not see its own results. A command for
/// an entity that is gone by then does nothing.
class CommandBuffer {
public:
    explicit CommandBuffer(World& world) : _world(&world) {}

    /// The handle is real at once; the entity has no records until the playback.
    Entity Create();
    void Destroy(Entity entity);

    /// Adds the record, or overwrites the one that is there.
    template <class T>
    void Add(Entity entity, T record = {}) {
        _commands.emplace_back([entity, record = std::move(record)](World& world) mutable {
            if (world.Exists(entity)) world.Add(entity, std::move(record));
        });
    }

    template <class T>
    void Remove(Entity entity) {
        _commands.emplace_back([entity](World& world) { world.Remove<T>(entity); });
    }

    /// Carries out the commands in the order in which they were given, and leaves the buffer empty.
    void Playback();

private:
    friend class ParallelCommands;

    World* _world;
    std::vector<std::function<void(World&)>> _commands;

    /// On a worker thread, the handles that were set aside for this buffer.
    std::optional<std::span<const Entity>> _reserved;
};

/// A parallel walk that may change the world. Each batch records into a buffer of its own, and the buffers play back
/// in batch order, so the outcome is that of a plain walk on any number of threads.
class ParallelCommands {
public:
    /// `createsPerEntity` is how many entities one visit may create; their handles are set aside beforehand.
    explicit ParallelCommands(World& world, size_t createsPerEntity = 0)
        : _world(&world), _createsPerEntity(createsPerEntity) {}

    /// Calls `visit(commands, entity, first, others...)` as World::ParallelEach would, then plays the commands back.
    template <class First, class... Others, class Visit>
    void Each(Visit&& visit) {
        Run(_world->WalkLength<First>(), [this, &visit](CommandBuffer& commands, size_t begin, size_t end) {
            const auto withCommands = [&](Entity entity, auto&... records) { visit(commands, entity, records...); };
            _world->EachBetween<First, Others...>(begin, end, withCommands);
        });
    }

private:
    using Batch = std::function<void(CommandBuffer&, size_t begin, size_t end)>;

    void Run(size_t count, const Batch& batch);

    World* _world;
    size_t _createsPerEntity;
};

}  // namespace hx

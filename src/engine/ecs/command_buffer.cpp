/*
 * Keeps changes as closures that run later against the world. For a parallel walk, Run creates the
 * entities beforehand and gives each batch its own slice, so Create on a worker takes a handle
 * without touching the world.
 */
#include "engine/ecs/command_buffer.h"

#include <algorithm>

#include "engine/core/error.h"

namespace hx {

Entity CommandBuffer::Create() {
    if (!_reserved) return _world->Create();
    if (_reserved->empty()) throw Error("A parallel walk created more entities than it had set aside");
    const Entity entity = _reserved->front();
    _reserved = _reserved->subspan(1);
    return entity;
}

void CommandBuffer::Destroy(Entity entity) {
    _commands.emplace_back([entity](World& world) { world.Destroy(entity); });
}

void CommandBuffer::Playback() {
    for (auto& command : std::exchange(_commands, {})) command(*_world);
}

void ParallelCommands::Run(size_t count, const Batch& batch) {
    if (count == 0) return;
    std::vector<Entity> reserved(count * _createsPerEntity);
    for (Entity& entity : reserved) entity = _world->Create();

    std::vector<CommandBuffer> buffers(World::BatchCount(count), CommandBuffer(*_world));
    try {
        World::InBatches(count, [&](size_t begin, size_t end) {
            CommandBuffer& commands = buffers[begin / World::BATCH_SIZE];
            // With two creates per entity, a batch from 100 to 150 gets the handles 200 to 299.
            commands._reserved =
                std::span(reserved).subspan(begin * _createsPerEntity, (end - begin) * _createsPerEntity);
            batch(commands, begin, end);
        });
    } catch (...) {
        // No buffer has played back yet, so this undoes all that the walk did to the world through
        // its commands.
        for (const Entity entity : reserved) _world->Destroy(entity);
        throw;
    }

    for (CommandBuffer& commands : buffers) {
        // Create moves the front of the slice on, so what remains was never handed out.
        for (const Entity unused : *commands._reserved) _world->Destroy(unused);
        commands.Playback();
    }
}

}  // namespace hx

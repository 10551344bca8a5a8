#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/record_pool.h"

namespace hx {

class CommandBuffer;
class System;
class SystemGroup;

/// The entity store and the systems that run over it. A record is any plain value type, at most one of a type to an
/// entity.
///
/// Rules work on records in place. A reference to a record stays usable while entities and records come and go; if
/// that very record is removed, it stays usable until the running system's update ends. Walks go in the order in
/// which the records of their first type were added, and skip what is added or removed on the way. Only the main
/// thread may add or remove anything.
class World {
public:
    /// The engine's own world, which it updates every frame.
    static World& Default();

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// A new entity with the given records.
    template <class... Records>
    Entity Create(Records... records) {
        const Entity entity = NewEntity();
        (Add(entity, std::move(records)), ...);
        return entity;
    }

    /// Does nothing for a null or gone entity.
    void Destroy(Entity entity);

    bool Exists(Entity entity) const {
        return entity.index < _entities.size() && _entities[entity.index].exists &&
               _entities[entity.index].version == entity.version;
    }

    /// Every entity except those that belong to systems.
    std::vector<Entity> AllEntities() const;

    /// Adds the record, or overwrites the one that is there. Throws for a null or gone entity.
    template <class T>
    T& Add(Entity entity, T record = {}) {
        if (T* present = TryGet<T>(entity)) return *present = std::move(record);
        RequireExists(entity);
        return *new (_pools[RECORD_ID<T>].Insert(entity)) T(std::move(record));
    }

    /// Does nothing when there is no such record.
    template <class T>
    void Remove(Entity entity) {
        _pools[RECORD_ID<T>].Remove(entity);
    }

    template <class T>
    bool Has(Entity entity) const {
        return Pool<T>().Find(entity) != nullptr;
    }

    template <class T>
    T* TryGet(Entity entity) const {
        return static_cast<T*>(Pool<T>().Find(entity));
    }

    /// Throws when the entity is null, gone or without such a record.
    template <class T>
    T& Get(Entity entity) const {
        return *static_cast<T*>(Pool<T>().Get(entity));
    }

    template <class T>
    Lookup<T> GetLookup() const {
        return Lookup<T>(Pool<T>());
    }

    /// Ties a scene component to the entity. It is stored as the record `Ref<T>`, and can be walked as such.
    template <class T>
    void Attach(Entity entity, Ref<T> component) {
        Add(entity, std::move(component));
    }

    /// Empty when nothing of that type was attached, or when it has been destroyed.
    template <class T>
    Ref<T> Attached(Entity entity) const {
        const Ref<T>* component = TryGet<Ref<T>>(entity);
        return component ? *component : Ref<T>();
    }

    template <class T>
    size_t Count() const {
        return Pool<T>().Count();
    }

    /// The one record of its type, usually kept on a system's own entity. Throws when there is none.
    template <class T>
    T& Singleton() const {
        return Get<T>(FirstOwner(Pool<T>()));
    }

    /// Calls `visit(entity, first, others...)` for each entity that has all the records. Name the rarest type first.
    template <class First, class... Others, class Visit>
    void Each(Visit&& visit) const {
        EachBetween<First, Others...>(0, WalkLength<First>(), visit);
    }

    /// Each, on worker threads when there are enough entities. `visit` may write only the records that it is handed;
    /// ParallelCommands serves for anything else.
    template <class First, class... Others, class Visit>
    void ParallelEach(Visit&& visit) const {
        InBatches(WalkLength<First>(),
                  [this, &visit](size_t begin, size_t end) { EachBetween<First, Others...>(begin, end, visit); });
    }

    /// The entities that Each would visit.
    template <class First, class... Others>
    std::vector<Entity> Entities() const {
        std::vector<Entity> found;
        Each<First, Others...>([&found](Entity entity, const auto&...) { found.push_back(entity); });
        return found;
    }

    /// The systems that run before transforms are written back to scene objects.
    SystemGroup& Simulation() { return *_simulation; }

    /// The systems that run after the write-back.
    SystemGroup& LateSimulation() { return *_lateSimulation; }

    /// Played back after the late systems.
    CommandBuffer& EndOfSimulation() { return *_endOfSimulation; }

    /// The system of exactly that type. Throws when none has been added.
    template <class T>
    T& GetSystem() const {
        return static_cast<T&>(FindSystem(typeid(T)));
    }

    /// Runs one frame: the simulation, the write-back, the late systems and the end-of-simulation commands.
    void Update(float deltaTime);

    /// The engine's frame time, in seconds.
    float DeltaTime() const { return _deltaTime; }

    /// Frees removed records. Groups call it between systems; it must not run inside a walk.
    void Sweep();

private:
    friend class ParallelCommands;
    friend class SystemGroup;

    /// The entities that one worker takes at a time. A walk of no more than this runs inline.
    static constexpr size_t BATCH_SIZE = 512;

    struct EntityState {
        uint32_t version = 0;
        bool exists = false;
        bool belongsToSystem = false;
    };

    template <class T>
    const RecordPool& Pool() const {
        return _pools[RECORD_ID<std::remove_const_t<T>>];
    }

    template <class T>
    size_t WalkLength() const {
        return Pool<T>().Members().size();
    }

    template <class First, class... Others, class Visit>
    void EachBetween(size_t begin, size_t end, Visit& visit) const {
        const auto walk = [&](const RecordPool& pool, Lookup<Others>... lookups) {
            for (size_t position = begin; position < end; ++position) {
                const RecordPool::Member member = pool.Members()[position];
                if (member.record) {
                    VisitIfComplete(visit, member.entity, *static_cast<First*>(member.record),
                                    lookups.TryGet(member.entity)...);
                }
            }
        };
        walk(Pool<First>(), GetLookup<Others>()...);
    }

    template <class Visit, class First, class... Others>
    static void VisitIfComplete(Visit& visit, Entity entity, First& first, Others*... others) {
        if ((others && ...)) visit(entity, first, *others...);
    }

    static size_t BatchCount(size_t count) { return (count + BATCH_SIZE - 1) / BATCH_SIZE; }
    static void InBatches(size_t count, const std::function<void(size_t begin, size_t end)>& work);
    static Entity FirstOwner(const RecordPool& pool);
    Entity NewEntity();
    Entity Enlist(System& system);
    void RequireExists(Entity entity) const;
    System& FindSystem(const std::type_info& type) const;

    std::vector<RecordPool> _pools;
    std::vector<EntityState> _entities;
    std::vector<uint32_t> _freeIndices;
    std::vector<System*> _systems;
    std::unique_ptr<SystemGroup> _simulation;
    std::unique_ptr<SystemGroup> _lateSimulation;
    std::unique_ptr<CommandBuffer> _endOfSimulation;
    float _deltaTime = 0;
};

}  // namespace hx

#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/record_pool.h"

namespace hx {

class CommandBuffer;
class DefaultWorld;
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
    /// The engine's own world, which it updates every frame. It draws its chance from the engine's chance of play
    /// (`Engine::PlayRandom`), as the rest of the game does, so that a game of one world draws what it always has.
    static World& Default();

    /// A world of its own, whose chance is a stream that starts where `play` stands and that nothing else draws from.
    explicit World(RandomGenerator play = RandomGenerator());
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
        ++_layout;
        T& added = *new (_pools[RECORD_ID<T>].Insert(entity)) T(std::move(record));
        ChangedOn(RECORD_ID<T>, entity);
        return added;
    }

    /// Does nothing when there is no such record.
    template <class T>
    void Remove(Entity entity) {
        if (_pools[RECORD_ID<T>].Remove(entity)) Removed(RECORD_ID<T>, entity);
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

    /// The one record of its type that the world itself holds, for state that belongs to no system. It is made with
    /// its default values at its first use, on an entity of the world's own, and lasts as long as the world. A walk
    /// shared among workers cannot make it, and throws instead: whoever composes the world makes its records first.
    template <class T>
    T& Held() {
        if (T* held = TryGet<T>(_holder)) return *held;
        RequireMayAdd(typeid(T));
        return Add<T>(Holder());
    }
    /// A record that the world holds already, read where the world may not be changed. Throws when there is none.
    template <class T>
    const T& Held() const {
        return Get<T>(_holder);
    }

    /// Calls `visit(entity, first, others...)` for each entity that has all the records. Name the rarest type first.
    template <class First, class... Others, class Visit>
    void Each(Visit&& visit) const {
        Runs<First, Others...>* runs = RunsOf<First, Others...>();
        if (runs && runs->isComplete) {
            runs->isWalked = true;
            return WalkRuns(*runs, 0, WalkLength<First>(), visit);
        }
        if (runs && !std::exchange(runs->skipsMaking, false)) return WalkMakingRuns(*runs, visit);
        EachBetween<First, Others...>(0, WalkLength<First>(), visit);
    }

    /// Each, on worker threads when there are enough entities. `visit` may write only the records that it is handed;
    /// ParallelCommands serves for anything else.
    template <class First, class... Others, class Visit>
    void ParallelEach(Visit&& visit) const {
        Runs<First, Others...>* runs = RunsOf<First, Others...>();
        if (runs && !runs->isComplete && runs->walks == WALKS_BEFORE_RUNS) MakeRuns(*runs);
        const Runs<First, Others...>* settled = runs && runs->isComplete ? runs : nullptr;
        if (settled && !IsSharingBatches()) runs->isWalked = true;
        InBatches(WalkLength<First>(), [this, settled, &visit](size_t begin, size_t end) {
            if (settled) return WalkRuns(*settled, begin, end, visit);
            EachBetween<First, Others...>(begin, end, visit);
        });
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
    /// The world whose Update is under way, or null. Workers that share one of its walks see it too.
    static World* Updating() { return _updating; }
    /// Has the engine update this world too, every frame right after its own, until this world ends.
    void RunWithEngine();

    /// The engine's frame time, in seconds.
    float DeltaTime() const { return _deltaTime; }

    /// The chance that whatever can affect play in this world draws from. Main thread only.
    RandomGenerator& PlayRandom() const { return *_play; }

    /// Frees removed records. Groups call it between systems; it must not run inside a walk.
    void Sweep();

private:
    friend class DefaultWorld;
    friend class ParallelCommands;
    friend class SystemGroup;

    /// The entities that one worker takes at a time. A walk of no more than this runs inline.
    static constexpr size_t BATCH_SIZE = 512;
    /// Which walk shared among workers in an unchanged layout makes the runs beforehand.
    static constexpr int WALKS_BEFORE_RUNS = 3;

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

    /// A walk's memory of where the records lie. While the pools of its types keep their layout, a walk steps through
    /// these runs as through plain arrays, instead of following each member's pointer and looking up each of the other
    /// records.
    struct RunsBase {
        virtual ~RunsBase() = default;
        /// The layout of the walked types that the last walk saw, and how many walks in a row have seen it.
        uint64_t layout = 0;
        int walks = 0;
        bool isComplete = false;
        /// A plain walk is noting them; a walk of the same types within it walks plainly too.
        bool isMaking = false;
        bool isWalked = false;
        /// The last runs made were undone before any walk stepped through them, so the next plain walk makes none:
        /// the pools of some walks change every frame.
        bool skipsMaking = false;
    };

    /// Members `begin` to `begin + count` of First's pool, whose records of each type lie one after another.
    template <class First, class... Others>
    struct Runs final : RunsBase {
        struct Run {
            uint32_t begin = 0;
            uint32_t count = 0;
            std::tuple<First*, Others*...> records;
        };
        std::vector<Run> list;
    };

    /// The layout that a walk of these types depends on: the first type's pool, and the records of the others on its
    /// members. It changes with them and only with them, so that the bullets and sparks that come and go every frame
    /// leave the runs of the units' walks standing, though they carry transforms too.
    template <class First, class... Others>
    uint64_t LayoutOf() const {
        return Pool<First>().Changes() + _memberChanges[RECORD_ID<std::remove_const_t<First>>];
    }

    /// From now on, a record of one of the others that is added to or removed from an entity with a record of the
    /// first type changes the first type's layout.
    template <class First, class... Others>
    void Watch() const {
        (Watch(RECORD_ID<std::remove_const_t<First>>, RECORD_ID<std::remove_const_t<Others>>), ...);
    }
    void Watch(size_t first, size_t other) const;

    /// The runs of a walk of these types, to walk when complete or to make on the way. Null for a walk within the
    /// walk that makes them, and, on a worker, unless they are complete: workers only read what the main thread made.
    template <class First, class... Others>
    Runs<First, Others...>* RunsOf() const {
        static const size_t id = NewRunsId();
        if (IsSharingBatches()) {
            RunsBase* found = id < _runs.size() ? _runs[id].get() : nullptr;
            const bool isSettled = found && found->isComplete && found->layout == LayoutOf<First, Others...>();
            return isSettled ? static_cast<Runs<First, Others...>*>(found) : nullptr;
        }
        if (id >= _runs.size()) _runs.resize(id + 1);
        if (!_runs[id]) {
            _runs[id] = std::make_unique<Runs<First, Others...>>();
            Watch<First, Others...>();
        }
        auto& runs = static_cast<Runs<First, Others...>&>(*_runs[id]);
        if (runs.isMaking) return nullptr;
        if (const uint64_t layout = LayoutOf<First, Others...>(); runs.layout != layout) {
            runs.skipsMaking = runs.isComplete && !runs.isWalked;
            runs.layout = layout;
            runs.walks = 0;
            runs.isComplete = false;
            runs.isWalked = false;
        }
        runs.walks = std::min(runs.walks + 1, WALKS_BEFORE_RUNS);
        return &runs;
    }

    /// A plain walk that notes the runs as it goes, so that the next walk of these types steps through them unless
    /// their pools change meanwhile. A visit that changes them changes their layout too, which undoes the runs.
    template <class First, class... Others, class Visit>
    void WalkMakingRuns(Runs<First, Others...>& runs, Visit& visit) const {
        runs.list.clear();
        runs.isMaking = true;
        const RecordPool& pool = Pool<First>();
        const std::tuple<Lookup<Others>...> lookups(GetLookup<Others>()...);
        for (size_t position = 0, end = pool.Members().size(); position < end; ++position) {
            const RecordPool::Member member = pool.Members()[position];
            if (!member.record) continue;
            const auto records = std::apply(
                [&](const auto&... lookup) {
                    return std::tuple<First*, Others*...>(static_cast<First*>(member.record),
                                                          lookup.TryGet(member.entity)...);
                },
                lookups);
            if (!std::apply([](auto*... record) { return (record && ...); }, records)) continue;
            NoteRun(runs, position, records);
            std::apply([&](auto*... record) { visit(member.entity, *record...); }, records);
        }
        runs.isMaking = false;
        runs.isComplete = true;
    }

    template <class First, class... Others>
    void MakeRuns(Runs<First, Others...>& runs) const {
        runs.list.clear();
        const std::vector<RecordPool::Member>& members = Pool<First>().Members();
        const std::tuple<Lookup<Others>...> lookups(GetLookup<Others>()...);
        for (size_t position = 0; position < members.size(); ++position) {
            if (!members[position].record) continue;
            const auto records = std::apply(
                [&](const auto&... lookup) {
                    return std::tuple<First*, Others*...>(static_cast<First*>(members[position].record),
                                                          lookup.TryGet(members[position].entity)...);
                },
                lookups);
            if (!std::apply([](auto*... record) { return (record && ...); }, records)) continue;
            NoteRun(runs, position, records);
        }
        runs.isComplete = true;
    }

    template <class First, class... Others>
    static void NoteRun(Runs<First, Others...>& runs, size_t position, const std::tuple<First*, Others*...>& records) {
        if (!runs.list.empty() && FollowsOn(runs.list.back(), position, records)) {
            ++runs.list.back().count;
        } else {
            runs.list.push_back({static_cast<uint32_t>(position), 1, records});
        }
    }

    /// Whether the records at `position` come right after those of the run.
    template <class Run, class... Records>
    static bool FollowsOn(const Run& run, size_t position, const std::tuple<Records*...>& records) {
        return run.begin + run.count == position &&
               std::apply(
                   [&](auto*... last) {
                       return std::apply([&](auto*... next) { return ((last + run.count == next) && ...); }, records);
                   },
                   run.records);
    }

    template <class First, class... Others, class Visit>
    void WalkRuns(const Runs<First, Others...>& runs, size_t begin, size_t end, Visit& visit) const {
        const RecordPool::Member* members = Pool<First>().Members().data();
        const uint64_t layout = runs.layout;
        uint64_t world = _layout;
        auto run = std::ranges::lower_bound(runs.list, begin, {},
                                            [](const auto& each) { return size_t{each.begin} + each.count - 1; });
        for (; run != runs.list.end() && run->begin < end; ++run) {
            // A visit may walk these types again in a new layout, which remakes the list; only copies are used after.
            const size_t first = run->begin;
            const std::tuple<First*, Others*...> records = run->records;
            const RecordPool::Member* runMembers = members + first;
            const size_t last = std::min<size_t>(end - first, run->count);
            for (size_t offset = begin > first ? begin - first : 0; offset < last; ++offset) {
                std::apply([&](auto*... record) { visit(runMembers[offset].entity, record[offset]...); }, records);
                // What the visit added or removed, the rest of the walk sees as a plain walk would. Most visits
                // change nothing, and the world's own count tells that at once.
                if (_layout == world) continue;
                if (LayoutOf<First, Others...>() != layout) {
                    return EachBetween<First, Others...>(first + offset + 1, end, visit);
                }
                world = _layout;
            }
        }
    }

    static size_t BatchCount(size_t count) { return (count + BATCH_SIZE - 1) / BATCH_SIZE; }
    static void InBatches(size_t count, const std::function<void(size_t begin, size_t end)>& work);
    static Entity FirstOwner(const RecordPool& pool);
    static size_t NewRunsId();
    /// Notes that the pool of that type has a record to sweep.
    void Removed(size_t type, Entity entity);
    /// Tells the layouts of the walks that depend on that type's records on the entity.
    void ChangedOn(size_t type, Entity entity);
    Entity NewEntity();
    Entity Enlist(System& system);
    Entity Holder();
    void RequireExists(Entity entity) const;
    /// Throws inside a walk that is shared among workers, where adding would race.
    static void RequireMayAdd(const std::type_info& type);
    System& FindSystem(const std::type_info& type) const;

    std::vector<RecordPool> _pools;
    /// Counts the records added and removed, and the sweeps that closed gaps, in every pool.
    uint64_t _layout = 0;
    /// The types with records to sweep, each once.
    std::vector<size_t> _unswept;
    mutable std::vector<std::unique_ptr<RunsBase>> _runs;
    /// For each type, the first types of the walks with runs that name it among the others.
    mutable std::vector<std::vector<size_t>> _watchers;
    /// For each type, how often records of the types that it watches were added to or removed from its entities.
    std::vector<uint64_t> _memberChanges;
    std::vector<EntityState> _entities;
    std::vector<uint32_t> _freeIndices;
    std::vector<System*> _systems;
    /// Carries the records of `Held`; null until the first.
    Entity _holder;
    std::unique_ptr<SystemGroup> _simulation;
    std::unique_ptr<SystemGroup> _lateSimulation;
    std::unique_ptr<CommandBuffer> _endOfSimulation;
    float _deltaTime = 0;
    RandomGenerator _ownPlay;
    /// `_ownPlay`, or the engine's stream for the engine's world.
    RandomGenerator* _play = &_ownPlay;
    bool _isRunByEngine = false;

    static inline World* _updating = nullptr;
};

}  // namespace hx

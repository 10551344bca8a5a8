/*
 * Creates and destroys entities, runs a world's frame and keeps the change counts that cached
 * walks rely on. Records lie in one pool per type; a removed one leaves a gap until Sweep, which
 * runs after each member of a group and at the end of Update. Additions, removals and sweeps raise
 * _layout, while _watchers passes a change in one type's records on to walks that start from
 * another. The engine's service updates its own world in the Systems phase, then those that joined
 * through RunWithEngine.
 */
#include "engine/ecs/world.h"

#include <algorithm>
#include <atomic>

#include "engine/core/error.h"
#include "engine/core/jobs.h"
#include "engine/core/text_utils.h"
#include "engine/ecs/command_buffer.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/system.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace hx {
/// The engine's world, and the others that it runs after it, in the order in which they joined.
class DefaultWorld final : public EngineService {
public:
    DefaultWorld() { world._play = &Engine::Current().PlayRandom(); }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Systems) return;
        world.Update(Time::Delta());
        // By index, as a system may have another world join.
        for (size_t next = 0; next < others.size(); ++next) others[next]->Update(Time::Delta());
    }

    World world;
    std::vector<World*> others;
};

World& World::Default() { return Engine::Service<DefaultWorld>().world; }

World::World(RandomGenerator play)
    : _entities(1),  // index 0 is the null entity's
      _simulation(std::make_unique<SystemGroup>(*this)),
      _lateSimulation(std::make_unique<SystemGroup>(*this)),
      _endOfSimulation(std::make_unique<CommandBuffer>(*this)),
      _ownPlay(play) {
    // RECORD_ID indexes _pools, _watchers and _memberChanges alike, so the three must keep the
    // same length and order.
    _pools.reserve(RecordType::All().size());
    for (const RecordType& type : RecordType::All()) _pools.emplace_back(type);
    _watchers.resize(_pools.size());
    _memberChanges.resize(_pools.size());
}

World::~World() {
    if (_isRunByEngine && Engine::Exists()) std::erase(Engine::Service<DefaultWorld>().others, this);
}

void World::RunWithEngine() {
    // OnPhase updates the default world directly, so listing it, or listing any world twice, would
    // run it twice a frame.
    if (_isRunByEngine || this == &Default()) return;
    Engine::Service<DefaultWorld>().others.push_back(this);
    _isRunByEngine = true;
}

Entity World::NewEntity() {
    auto index = static_cast<uint32_t>(_entities.size());
    if (_freeIndices.empty()) {
        _entities.emplace_back();
    } else {
        index = _freeIndices.back();
        _freeIndices.pop_back();
    }
    EntityState& state = _entities[index];
    // The raised version makes old handles to a reused index fail Exists: after 5:1 is destroyed,
    // the index comes back as 5:2. The max skips 0 when the counter wraps.
    state = {.version = std::max(state.version + 1, 1U), .exists = true};
    return {index, state.version};
}

void World::Destroy(Entity entity) {
    if (!Exists(entity)) return;
    for (size_t type = 0; type < _pools.size(); ++type) {
        if (_pools[type].Remove(entity)) Removed(type, entity);
    }
    _entities[entity.index].exists = false;
    _freeIndices.push_back(entity.index);
}

std::vector<Entity> World::AllEntities() const {
    std::vector<Entity> all;
    for (uint32_t index = 0; index < _entities.size(); ++index) {
        const EntityState& state = _entities[index];
        if (state.exists && !state.belongsToSystem) all.push_back({index, state.version});
    }
    return all;
}

void World::Update(float deltaTime) {
    // Puts the outer world back even when an exception leaves Update, and so lets one world update
    // another.
    struct Restore {
        World* outer;
        ~Restore() { _updating = outer; }
    } const restore{std::exchange(_updating, this)};
    _deltaTime = deltaTime;
    _simulation->OnUpdate();
    WriteBackTransforms(*this);
    _lateSimulation->OnUpdate();
    _endOfSimulation->Playback();
    // The groups have swept already, so what the playback removed is still waiting here.
    Sweep();
}

void World::Sweep() {
    // Only these pools have gaps; the others are many, and mostly untouched in a frame.
    for (const size_t type : _unswept) _pools[type].Sweep();
    if (!_unswept.empty()) ++_layout;
    _unswept.clear();
}

void World::InBatches(size_t count, const std::function<void(size_t begin, size_t end)>& work) {
    ParallelFor(count, BATCH_SIZE, work);
}

void World::Removed(size_t type, Entity entity) {
    ++_layout;
    // Only the first removal since the last sweep queues the pool; a second finds a count of 2,
    // which keeps _unswept free of duplicates.
    if (_pools[type].RemovedCount() == 1) _unswept.push_back(type);
    ChangedOn(type, entity);
}

void World::ChangedOn(size_t type, Entity entity) {
    for (const size_t first : _watchers[type]) {
        // For a walk of A with B, a B added to an entity without A changes nothing that the walk
        // visits, so its runs stay valid.
        if (_pools[first].Find(entity)) ++_memberChanges[first];
    }
}

void World::Watch(size_t first, size_t other) const {
    std::vector<size_t>& watchers = _watchers[other];
    // A type needs no watch on itself, as LayoutOf already includes its own pool's changes.
    if (other != first && std::ranges::find(watchers, first) == watchers.end()) watchers.push_back(first);
}

size_t World::NewRunsId() {
    // Atomic because workers too may be the first to reach a RunsOf instantiation. All worlds
    // share these ids.
    static std::atomic<size_t> count = 0;
    return count++;
}

Entity World::FirstOwner(const RecordPool& pool) {
    for (const RecordPool::Member& member : pool.Members()) {
        if (member.record) return member.entity;
    }
    // The null entity makes Singleton throw through Get.
    return {};
}

Entity World::Enlist(System& system) {
    _systems.push_back(&system);
    const Entity entity = NewEntity();
    _entities[entity.index].belongsToSystem = true;
    return entity;
}

Entity World::Holder() {
    if (!Exists(_holder)) {
        _holder = NewEntity();
        _entities[_holder.index].belongsToSystem = true;
    }
    return _holder;
}

void World::RequireExists(Entity entity) const {
    if (!Exists(entity)) throw Error("Entity {0}:{1} does not exist", entity.index, entity.version);
}

World& WorldRef::operator*() const {
    if (!_world) throw Error("No world has been handed in");
    return *_world;
}

void World::RequireMayAdd(const std::type_info& type) {
    if (IsSharingBatches()) throw Error("{0} cannot be added while workers share a walk", TypeName(type));
}

System& World::FindSystem(const std::type_info& type) const {
    for (System* system : _systems) {
        // Compares the dynamic type exactly, so asking for a base class does not find a derived
        // system; of two equal ones, the first added wins.
        if (typeid(*system) == type) return *system;
    }
    throw Error("The world has no {0}", TypeName(type));
}

}  // namespace hx

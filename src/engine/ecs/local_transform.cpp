#include "engine/ecs/local_transform.h"

#include <vector>

#include "engine/ecs/world.h"
#include "engine/scene/transform.h"

namespace hx {
namespace {

/// What the write-back reads lies all over the heap, and each step of it finds where the next one lies: it asks for an
/// entity's records this many entities ahead of its write, and half as many ahead, for the life of its handle and the
/// lines of its transform that a move reads, together.
constexpr size_t FETCH_AHEAD = 12;

/// The records of one entity that the write-back reads, but for its scale, which it looks up only in a frame in which
/// some entity has one: most frames have none.
struct Placing {
    Entity entity;
    const Ref<Transform>* attached = nullptr;
    const LocalTransform* local = nullptr;
};

void FetchRecords(const Placing& placing) {
    __builtin_prefetch(placing.attached);
    __builtin_prefetch(placing.local);
}

void FetchTransform(const Placing& placing) {
    placing.attached->PrefetchLife();
    Transform::FetchAhead(*placing.attached);
}

void Write(const Placing& placing, const Lookup<const LocalScale>* scales) {
    Transform* transform = placing.attached->Get();
    if (!transform) return;
    transform->SetPositionAndRotation(placing.local->position, placing.local->rotation);
    if (const LocalScale* scale = scales ? scales->TryGet(placing.entity) : nullptr) {
        transform->SetLocalScale(scale->value * Vec3(scale->flipX ? -1 : 1, 1, scale->flipZ ? -1 : 1));
    }
}

}  // namespace

void WriteBackTransforms(const World& world) {
    // The list keeps its room from one frame to the next.
    thread_local std::vector<Placing> placings;
    placings.clear();
    world.Each<Ref<Transform>, LocalTransform>(
        [&](Entity entity, const Ref<Transform>& attached, const LocalTransform& local) {
            placings.push_back({entity, &attached, &local});
        });

    const auto lookup = world.GetLookup<const LocalScale>();
    const Lookup<const LocalScale>* scales = world.Count<LocalScale>() > 0 ? &lookup : nullptr;
    // Through a local, as a write to a transform would otherwise make the compiler read the list's place afresh.
    const Placing* const list = placings.data();
    const size_t count = placings.size();
    for (size_t index = 0; index < count; ++index) {
        if (index + FETCH_AHEAD < count) FetchRecords(list[index + FETCH_AHEAD]);
        if (index + FETCH_AHEAD / 2 < count) FetchTransform(list[index + FETCH_AHEAD / 2]);
        Write(list[index], scales);
    }
}

}  // namespace hx

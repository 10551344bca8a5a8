#include "engine/ecs/local_transform.h"

#include "engine/ecs/world.h"
#include "engine/scene/transform.h"

namespace hx {

void WriteBackTransforms(const World& world) {
    const auto scales = world.GetLookup<const LocalScale>();
    world.Each<Ref<Transform>, LocalTransform>(
        [&](Entity entity, Ref<Transform>& attached, const LocalTransform& local) {
            if (!attached) return;
            attached->SetPosition(local.position);
            attached->SetRotation(local.rotation);
            if (const LocalScale* scale = scales.TryGet(entity)) {
                attached->SetLocalScale(scale->value * Vec3(scale->flipX ? -1 : 1, 1, scale->flipZ ? -1 : 1));
            }
        });
}

}  // namespace hx

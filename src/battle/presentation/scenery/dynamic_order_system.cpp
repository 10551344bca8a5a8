/*
 * While the battle is being fought, an update turns an entity's depth, its offset and the camera's
 * depth into one order, stores it and passes it on to the entity's renderers.
 */
#include "battle/presentation/scenery/dynamic_order_system.h"

#include "battle/data/depth_order.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/visibility_components.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/render/renderer.h"

namespace hx {

void DynamicOrderRefComponent::InitOrder(const Ref<Renderer>& renderer, int offset) {
    // The two lists run in parallel, and both are replaced here, so renderers set earlier are
    // dropped.
    renderers = {renderer};
    orderOffsets = {offset};
}

void DynamicOrderRefComponent::SetOrder(int baseOrder) const {
    for (size_t i = 0; i < renderers.size(); ++i) {
        // A missing renderer keeps its slot, so later offsets still match. A base of 100 with an
        // offset of 2 gives 102; a list of offsets that is too short makes `at` throw.
        if (renderers[i]) renderers[i]->sortingOrder = baseOrder + orderOffsets.at(i);
    }
}

void DynamicOrderSystem::OnUpdate() {
    if (GetWorld().Held<BattlePhase>().stateType != BattleStateType::Battling) return;
    const World& world = GetWorld();
    const float cameraPosZ = MainCameraZ();
    world.Each<DynamicOrderComponent, DynamicOrderRefComponent, LocalTransform>(
        [&](Entity entity, DynamicOrderComponent& order, const DynamicOrderRefComponent& refs,
            const LocalTransform& transform) {
            const VisibleUpdateComponent* visibility = world.TryGet<VisibleUpdateComponent>(entity);
            // A hidden entity keeps its last order; one without visibility data is updated
            // regardless.
            if (visibility && !visibility->isVisible) return;
            order.finalOrder = DepthOrder(transform.position.z, order.offset, cameraPosZ);
            refs.SetOrder(order.finalOrder);
        });
}

}  // namespace hx

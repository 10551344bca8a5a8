/*
 * Applies each pending request to the entity's scene object and removes it, so that it acts once,
 * even where the transform is null.
 */
#include "battle/presentation/upkeep/active_system.h"

#include "battle/data/records/animation_component.h"
#include "battle/data/records/visibility_components.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_object.h"

namespace hx {

void ActiveSystem::OnUpdate() {
    World& world = GetWorld();
    world.Each<ActiveGODirtyComponent, Ref<Transform>>(
        [&](Entity entity, const ActiveGODirtyComponent& request, const Ref<Transform>& transform) {
            if (transform) transform->GetObject().SetActive(request.isActive);
            AnimationComponent* animation = world.TryGet<AnimationComponent>(entity);
            if (request.isActive && animation) {
                // UnitAnimationSystem::ApplyClip consumes both flags: the first replays the
                // current clip if visible, the second starts it 1.5 seconds in.
                animation->changeAnimationThisFrame = true;
                animation->resumeAnimationThisFrame = true;
            }
            world.Remove<ActiveGODirtyComponent>(entity);
        });
}

}  // namespace hx

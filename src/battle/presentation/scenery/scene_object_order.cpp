/*
 * Gives a sprite its sorting order and tilt once, from its own depth and the camera's. Awake makes
 * a first attempt and ignores the result; Update does the work again and removes the component as
 * soon as Order reports that it is finished.
 */
#include "battle/presentation/scenery/scene_object_order.h"

#include "battle/presentation/units/unit_animation_system.h"
#include "config/constant_template.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(SceneObjectOrder);

void SceneObjectOrder::Describe(Fields& fields) { fields("spriteRenderer", spriteRenderer); }

// In Awake the scene's own camera may not be awake yet, so it is the first frame's order that stays.
void SceneObjectOrder::Update() {
    if (Order()) Destroy();
}

bool SceneObjectOrder::Order() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    // Having no sprite counts as finished, or the component would search again at every update.
    if (!spriteRenderer) return true;

    const float cameraZ = camera->GetTransform().Position().z;
    spriteRenderer->sortingOrder = UnitAnimationSystem::GetOrder(GetTransform().Position().z, 0, cameraZ);
    // While the constants are not loaded the sprite keeps its rotation, and the component still
    // finishes.
    if (ConstantTemplateManager::IsInstanceCreated()) {
        const auto tilt = static_cast<float>(ConstantTemplateManager::Template().BattleCameraRotationX);
        spriteRenderer->GetTransform().SetRotation(Euler(tilt, 0, 0));
    }
    return true;
}

}  // namespace hx

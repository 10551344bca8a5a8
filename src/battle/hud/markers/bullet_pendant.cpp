/*
 * Turns its object about its local z axis in each frame. With a rotateSpeed of 90, a game speed of
 * 2 and a frame of 0.02 seconds, it adds 3.6 degrees.
 */
#include "battle/hud/markers/bullet_pendant.h"

#include "battle/flow/time_system.h"
#include "engine/core/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/time.h"

namespace hx {

REGISTER_COMPONENT(BulletPendant);

void BulletPendant::Describe(Fields& fields) { fields("autoRotate", autoRotate)("rotateSpeed", rotateSpeed); }

void BulletPendant::Update() {
    if (!autoRotate || !_world) return;
    const float turn = rotateSpeed * TimeSystem::GameSpeed(*_world) * Time::Delta();
    GetTransform().SetLocalEulerAngles({0, 0, GetTransform().LocalEulerAngles().z + turn});
}

}  // namespace hx

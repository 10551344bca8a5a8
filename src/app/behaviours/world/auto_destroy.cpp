/*
 * Adds up frame times and destroys the object in the first update where the sum reaches
 * `destroyTime`.
 */
#include "app/behaviours/world/auto_destroy.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/time.h"

namespace hx {

REGISTER_COMPONENT(AutoDestroy);

void AutoDestroy::Update() {
    _time += Time::Delta();
    if (_time >= destroyTime) GetObject().Destroy();
}

}  // namespace hx

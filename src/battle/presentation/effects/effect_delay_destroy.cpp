/*
 * Detaches trails from an ending object and gives each a timer that destroys it later.
 */
#include "battle/presentation/effects/effect_delay_destroy.h"

#include "battle/flow/time_system.h"
#include "engine/scene/time.h"

namespace hx {

REGISTER_COMPONENT(EffectDelayDestroy);

void EffectDelayDestroy::Describe(Fields& fields) {
    fields("delayDestroyObjects", _delayDestroyObjects)("delayTime", _delayTime);
}

void EffectDelayDestroy::TriggerDelayDestroy(const World& world) {
    // The exchange empties the list, so a second call finds no trails.
    for (const Ref<GameObject>& trail : std::exchange(_delayDestroyObjects, {})) {
        trail->GetTransform().SetParent(nullptr);
        const Ref<EffectDelayDestroyObject> fading = trail->AddComponent<EffectDelayDestroyObject>();
        fading->destroyTime = _delayTime;
        fading->world = &world;
    }
}

void EffectDelayDestroyObject::Update() {
    // Scaled by game speed: a delay of 1 lasts half a second at speed 2.
    _lifeTime += Time::Delta() * TimeSystem::GameSpeed(*world);
    if (destroyTime <= _lifeTime) GetObject().Destroy();
}

}  // namespace hx

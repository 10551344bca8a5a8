#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class World;

/// Lets the trails of a unit or bullet fade out by themselves when their object ends.
class EffectDelayDestroy final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Leaves the trails in the scene, to fade by the clock of the object's world. Without them, the object is not fit
    /// to be used again.
    void TriggerDelayDestroy(const World& world);

private:
    float _delayTime = 1;
    std::vector<Ref<GameObject>> _delayDestroyObjects;
};

/// Destroys its object after some seconds of the battle's time.
class EffectDelayDestroyObject final : public Behaviour {
public:
    float destroyTime = 0;
    /// The world whose clock it keeps to, which outlasts the scene.
    const World* world = nullptr;

private:
    void Update() override;

    float _lifeTime = 0;
};

}  // namespace hx

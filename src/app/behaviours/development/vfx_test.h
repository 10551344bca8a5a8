#pragma once

#include "engine/assets/prefab.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Flies an effect from one widget to another, to judge its trail.
class VFXTest final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Empties `parent` when the effect has arrived.
    void Fly();

    Ref<Transform> parent;
    AssetPtr<Prefab> effect;
    Ref<Transform> startPos;
    Ref<Transform> endPos;
    /// Seconds.
    float duration = 0.5f;
};

}  // namespace hx

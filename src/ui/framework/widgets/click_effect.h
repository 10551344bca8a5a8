#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class SkeletonGraphic;

/// Plays a short flourish wherever the screen is touched.
class ClickEffect final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Completes when the effect is gone.
    Task<> ShowClickEffect(Vec2 screenPosition);

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Transform> root;
    /// An inactive object, whose first clip is the effect.
    Ref<SkeletonGraphic> effectTemplate;
    float _effectTime = 0;
};

}  // namespace hx

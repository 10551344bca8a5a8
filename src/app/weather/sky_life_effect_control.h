#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Tints the whole scene with the colour of the sky while it is enabled.
class SkyLifeEffectControl final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("skyColor", skyColor)("skyColorIntensity", skyColorIntensity); }

    /// Its alpha is not used.
    Color skyColor = COLOR_WHITE;
    float skyColorIntensity = 1;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void OnDisable() override;

private:
    void Refresh() const;
};

}  // namespace hx

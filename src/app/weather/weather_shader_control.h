#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Grades the whole scene for a weather while it is enabled.
class WeatherShaderControl final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("Explosure", Explosure)("Saturation", Saturation); }

    void Refresh() const;

    /// Both run from -1 to 1, and change nothing at 0.
    float Explosure = 0;
    float Saturation = 0;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void OnDisable() override;
};

}  // namespace hx

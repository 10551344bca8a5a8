/*
 * Publishes the sky tint as global shader values, sent again on every update so that changed
 * fields take effect; disabling clears only the switch and leaves the last colour set.
 */
#include "app/weather/sky_life_effect_control.h"

#include "app/shader_property_ids.h"
#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(SkyLifeEffectControl);

void SkyLifeEffectControl::Refresh() const {
    ShaderValues::Global().SetFloat(ShaderPropertyIds::_SkyEffectEnable, 1);
    ShaderValues::Global().SetColor(ShaderPropertyIds::_SkyColor, skyColor.WithAlpha(skyColorIntensity));
}

void SkyLifeEffectControl::OnDisable() { ShaderValues::Global().SetFloat(ShaderPropertyIds::_SkyEffectEnable, 0); }

}  // namespace hx

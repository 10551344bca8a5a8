#include "app/weather/weather_shader_control.h"

#include "app/shader_property_ids.h"
#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(WeatherShaderControl);

// The switch is set anew each time, because the weather that this one replaces may be disabled after it is enabled.
void WeatherShaderControl::Refresh() const {
    ShaderValues& values = ShaderValues::Global();
    values.SetFloat(ShaderPropertyIds::_WeatherEffectEnable, IsActiveAndEnabled() ? 1 : 0);
    values.SetFloat(ShaderPropertyIds::_WeatherExplosure, Explosure + 1);
    values.SetFloat(ShaderPropertyIds::_WeatherSaturaion, Saturation + 1);
}

void WeatherShaderControl::OnDisable() { ShaderValues::Global().SetFloat(ShaderPropertyIds::_WeatherEffectEnable, 0); }

}  // namespace hx

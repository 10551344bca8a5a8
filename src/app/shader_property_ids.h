/*
 * Looks up shader property names during static initialization, so that code which sets a property
 * passes a ready id instead of a string. The members are inline, so every source file that
 * includes this header shares one copy. The ids carry no values: callers supply those, except that
 * the battle clock is written from here into the global shader values.
 */
#pragma once

#include "engine/render/shader_values.h"

namespace hx {

/// The shader properties that the game sets, looked up once. The names are the shaders' own, spelling and all.
class ShaderPropertyIds {
public:
    /// Lets effects that animate in the shader follow the battle's clock.
    static void UpdateBattleEffectGameTime(float time) { ShaderValues::Global().SetFloat(BattleEffectGameTime, time); }

    // The string decides which property is found, and the member's name need not match it: here
    // the member has a capital L and the string does not.
    static inline const ShaderProperty _OutLineEnable = ShaderPropertyId("_OutlineEnable");
    static inline const ShaderProperty _OutLineColor = ShaderPropertyId("_OutlineColor");
    static inline const ShaderProperty _MainColor = ShaderPropertyId("_MainColor");
    static inline const ShaderProperty _MainColorIntensity = ShaderPropertyId("_MainColorIntensity");
    static inline const ShaderProperty _OverlayIntensity = ShaderPropertyId("_OverlayIntensity");
    static inline const ShaderProperty _OverlayColor = ShaderPropertyId("_OverlayColor");
    static inline const ShaderProperty _ColorizeEnable = ShaderPropertyId("_ColorizeEnable");
    static inline const ShaderProperty _Hue = ShaderPropertyId("_Hue");
    static inline const ShaderProperty _Saturation = ShaderPropertyId("_Saturation");
    static inline const ShaderProperty _RemapMin = ShaderPropertyId("_RemapMin");
    static inline const ShaderProperty _RemapMid = ShaderPropertyId("_RemapMid");
    static inline const ShaderProperty _RemapMax = ShaderPropertyId("_RemapMax");
    static inline const ShaderProperty _WeatherEffectEnable = ShaderPropertyId("_WeatherEffectEnable");
    // Correcting the spelling inside the string would ask for a different property, so a rename
    // has to happen in the shader too.
    static inline const ShaderProperty _WeatherExplosure = ShaderPropertyId("_WeatherExplosure");
    static inline const ShaderProperty _WeatherSaturaion = ShaderPropertyId("_WeatherSaturaion");
    static inline const ShaderProperty _SkyEffectEnable = ShaderPropertyId("_SkyEffectEnable");
    static inline const ShaderProperty _SkyColor = ShaderPropertyId("_SkyColor");
    static inline const ShaderProperty _BattleEffectAlpha = ShaderPropertyId("_BattleEffectAlpha");
    static inline const ShaderProperty _Progress = ShaderPropertyId("_Progress");
    static inline const ShaderProperty _ColorBalanceMidtone = ShaderPropertyId("_ColorBalanceMidtone");
    static inline const ShaderProperty _MyColor = ShaderPropertyId("_MyColor");
    // Named for its use, since the shader's own name is a general one.
    static inline const ShaderProperty Highlight = ShaderPropertyId("_Color");
    // This pair differs only by the 2 at the end of the second string; exchanging them would swap
    // the two values.
    static inline const ShaderProperty DelayHpClip = ShaderPropertyId("_Clip");
    static inline const ShaderProperty RealHpClip = ShaderPropertyId("_Clip2");
    static inline const ShaderProperty AtlasRect = ShaderPropertyId("_AtlasRect");
    static inline const ShaderProperty MainTex = ShaderPropertyId("_MainTex");
    static inline const ShaderProperty BattleEffectGameTime = ShaderPropertyId("_BattleEffectGameTime");
};

}  // namespace hx

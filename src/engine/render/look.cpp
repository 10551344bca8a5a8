/*
 * Reduces shader values to the few numbers of a look. For a material, the defaults are copied,
 * overlaid with the material's values and then with the overrides, and the effects are folded one
 * after another into `multiply` and `add`. The scene's light is folded the same way from the
 * global values, but fills in just the parts that `Look::Light` reads. The order of the steps
 * matters, as each tint also scales what was added before it.
 */
#include "engine/render/look.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hx {
namespace {

using enum ShaderProperty;

constexpr float DEFAULT_OUTLINE_WIDTH = 0.06f;
/// How strongly a hue remap colours its greys.
constexpr float REMAP_SATURATION = 0.6f;
/// The change of a channel's gain for each point of colour balance, which runs from -100 to 100.
constexpr float GAIN_PER_BALANCE_POINT = 0.002f;

/// The values that the effects read, by id, with their defaults where none is set.
class EffectValues {
public:
    // Built once on first use; each look starts from a copy.
    static const EffectValues& Defaults() {
        static const EffectValues defaults;
        return defaults;
    }

    void Apply(const ShaderValues* values) {
        if (!values) return;
        for (const auto& [id, value] : values->Entries()) {
            // Ids from `Count` on have no slot in the array, so they are skipped.
            if (id < Count) At(id) = value;
        }
    }

    const Vec4& Vector(ShaderProperty id) const { return _values[static_cast<size_t>(id)]; }
    Vec3 Rgb(ShaderProperty id) const { return Vec3(Vector(id)); }
    float Float(ShaderProperty id) const { return Vector(id).x; }

private:
    // Values not named here stay zero, which leaves the effects with an enable flag or an amount
    // switched off.
    EffectValues() {
        for (const ShaderProperty id : {MainColor, MainColorIntensity, OverlayColor, Alpha, Fade, BattleEffectAlpha,
                                        Saturation, RemapMax, OutlineColor}) {
            At(id) = Vec4(1);
        }
        At(RemapMid).x = 0.5f;
        At(LerpColor) = Vec4(1, 0, 0, 1);
        At(OutlineWidth).x = DEFAULT_OUTLINE_WIDTH;
    }

    Vec4& At(ShaderProperty id) { return _values[static_cast<size_t>(id)]; }

    std::array<Vec4, static_cast<size_t>(Count)> _values{};
};

Vec3 ColorOfHue(float degrees) {
    // Each channel is a trapezoid over the six sextants, shifted by its offset. At 120 degrees the
    // sextants are (2, 0, 4), which give (0, 2, 0) and after the clamp pure green.
    const Vec3 sextants = glm::mod(degrees / 60 + Vec3(0, 4, 2), 6.0f);
    return glm::clamp(glm::abs(sextants - 3.0f) - 1.0f, 0.0f, 1.0f);
}

/// Replaces the colours by one hue, whose brightness passes through three levels as the luminance rises.
void RemapHue(Look& look, const EffectValues& values) {
    const Vec3 tint = glm::mix(Vec3(1), ColorOfHue(values.Float(Hue)), REMAP_SATURATION);
    const float darkest = values.Float(RemapMin);
    const float range = values.Float(RemapMax) - darkest;
    // With the texel fully grey, luminance 0 comes out as `tint * darkest` and luminance 1 as
    // `tint` times RemapMax.
    look.grey = 1;
    look.multiply = tint * range;
    look.add = tint * darkest;
    // How far the middle level lies from the centre of the range: levels of 0.2, 0.65 and 0.8 give
    // 0.75 - 0.5 = 0.25. An empty range has no middle and would divide by zero.
    if (range != 0) look.midtoneLift = (values.Float(RemapMid) - darkest) / range - 0.5f;
}

}  // namespace

Look Look::Of(const Material* material, const ShaderValues* overrides) {
    Look look;
    if (!material && (!overrides || overrides->Entries().empty())) return look;

    look.material = material;
    look.overrides = overrides;
    if (material) {
        look.shading = material->shading;
        look.additive = material->additive;
    }

    EffectValues values = EffectValues::Defaults();
    values.Apply(material);
    // Applied last, so that the overrides win.
    values.Apply(overrides);

    look.grey = 1 - values.Float(Saturation);
    // Must come before the tint and the overlays, because it assigns `multiply` and `add` and
    // would wipe out their work.
    if (values.Float(ColorizeEnable) != 0) RemapHue(look, values);
    look.Tint(values.Rgb(MainColor) * values.Float(MainColorIntensity));
    look.Overlay(values.Rgb(LerpColor), values.Float(ColorLerp));
    look.Overlay(values.Rgb(OverlayColor), values.Float(OverlayIntensity));
    // Added after the overlays, so that they do not dim it.
    look.add += values.Rgb(Highlight);
    look.alpha =
        values.Vector(MainColor).w * values.Float(Alpha) * values.Float(Fade) * values.Float(BattleEffectAlpha);

    if (values.Float(OutlineEnable) != 0) {
        look.outlineWidth = values.Float(OutlineWidth);
        look.outlineColor = values.Rgb(OutlineColor);
    }
    return look;
}

Look Look::OfSceneLight(const ShaderValues& globals) {
    Look light;
    if (globals.GetFloat(WeatherEffectEnable) != 0) {
        light.grey = 1 - globals.GetFloat(WeatherSaturation, 1);
        light.Tint(Vec3(globals.GetFloat(WeatherExposure, 1)));
    }
    if (globals.GetFloat(SkyEffectEnable) != 0) {
        const Vec4 sky = globals.GetVector(SkyColor);
        // The sky colour's w is its strength: at 0 the factor is 1 and nothing changes.
        light.Tint(glm::mix(Vec3(1), Vec3(sky), sky.w));
    }
    // Runs whether or not the weather and the sky are enabled. A balance of 50 gives a gain of
    // 1.1, and -100 gives 0.8.
    light.Tint(1.0f + Vec3(globals.GetVector(ColorBalanceMidtone)) * GAIN_PER_BALANCE_POINT);
    const Vec4 tint = globals.GetVector(GroundTint);
    light.Overlay(Vec3(tint), tint.w);
    return light;
}

Vec4 Look::Value(ShaderProperty id, const Vec4& fallback) const {
    // The material's value serves as the fallback for the overrides.
    const Vec4 ofMaterial = material ? material->GetVector(id, fallback) : fallback;
    return overrides ? overrides->GetVector(id, ofMaterial) : ofMaterial;
}

void Look::Overlay(const Vec3& color, float amount) {
    amount = Clamp01(amount);
    // Fades the whole result before the colour goes in; the other way round, the colour would be
    // faded too. An amount of 0.25 keeps 0.75 of the result and adds 0.25 of `color`.
    Tint(Vec3(1 - amount));
    add += color * amount;
}

}  // namespace hx

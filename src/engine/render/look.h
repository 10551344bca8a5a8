#pragma once

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace hx {

/// Everything that a material, its overrides and the scene's light do to a drawing, boiled down to a few numbers. They
/// travel with the vertices, so drawings with different looks share a batch. The default changes nothing.
///
/// A texel is first moved towards its luminance by `grey`, then multiplied by the vertex colour and `multiply`, and
/// then `add` is added.
struct Look {
    /// `overrides` win over the material's values; either may be null.
    static Look Of(const Material* material, const ShaderValues* overrides = nullptr);
    /// What the weather, the sky and the time of day, as set in the global values, do to the scene.
    static Look OfSceneLight(const ShaderValues& globals);

    /// The value from the overrides, else from the material, else `fallback`.
    Vec4 Value(ShaderProperty id, const Vec4& fallback = Vec4(0)) const;

    // Inline, as the scene's drawing lights each of hundreds of renderers with them in every frame.
    void Tint(const Vec3& factor) {
        multiply *= factor;
        add *= factor;
    }
    /// Puts the result under the scene's light.
    void Light(const Look& light) {
        grey = 1 - (1 - grey) * (1 - light.grey);
        Tint(light.multiply);
        if (!additive) add += light.add;
    }
    /// Blends the result towards `color`; at 1 only the silhouette is left.
    void Overlay(const Vec3& color, float amount);

    Vec3 multiply{1};
    Vec3 add{0};
    float alpha = 1;
    float grey = 0;
    /// Lifts (above 0) or sinks the middle of the luminance that `grey` moves towards.
    float midtoneLift = 0;
    bool additive = false;

    /// In world units, 0 for none. The scene's renderers draw it around their whole silhouette.
    float outlineWidth = 0;
    Vec3 outlineColor{1};

    Shading shading = Shading::Sprite;
    /// Borrowed: a look does not outlive the drawing it was made for.
    const Material* material = nullptr;
    const ShaderValues* overrides = nullptr;
};

}  // namespace hx

#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/shader_values.h"

namespace hx {

/// What a material does beyond the colour effects that all of them have.
enum class Shading {
    Sprite,
    /// On a sprite renderer: solid up to "_Clip2", then a trail up to "_Clip".
    Bar,
    /// On a sprite renderer: a sector of "_Angle" degrees around the sprite's up direction.
    Fan,
    /// On a sprite renderer: repeats along x "_ScaleX" times "_MainTilling" times, and scrolls by "_UVSpeed".
    Chain,
    /// A veil that is clear around "_Circle1", and around "_Circle2" with the keyword "_Is_Two_Circle".
    Night,
    /// A veil of darkness "_Alpha" with a framed hole at "_CutoutRect".
    Cutout,
};

/// A way of drawing, with its shader values. Loaded ones are shared: change only a `Clone`.
class Material final : public Asset, public ShaderValues {
public:
    static constexpr std::string_view KIND = "Material";
    static constexpr std::string_view EXTENSION = ".asset";

    void Describe(Fields& fields);

    std::shared_ptr<Material> Clone() const;

    Shading shading = Shading::Sprite;
    /// Adds light instead of covering what lies behind.
    bool additive = false;
};

}  // namespace hx

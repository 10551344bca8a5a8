#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace hx {

/// The outline and shadow of lettering, in ems, so that one style suits any size. They set off light letters; letters
/// that are dark themselves go without, since they would run together.
class TextStyle final : public Asset {
public:
    static constexpr std::string_view KIND = "TextStyle";
    static constexpr std::string_view EXTENSION = ".asset";

    void Describe(Fields& fields);

    float outlineWidth = 0.08f;
    Color outlineColor{0.2f, 0.12f, 0.09f, 1};
    Vec2 shadowOffset{0, -0.04f};
    Color shadowColor{0.2f, 0.12f, 0.09f, 1};
};

}  // namespace hx

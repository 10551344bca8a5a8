#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace hx {

struct DataNode;

/// Names a shader value. The enumerators are the values that the engine's effects read (content/README.md gives their
/// names and meanings); `ShaderPropertyId` hands out further ids for any other name.
enum class ShaderProperty : int {
    MainColor,
    MainColorIntensity,
    OverlayColor,
    OverlayIntensity,
    Highlight,
    Alpha,
    Fade,
    BattleEffectAlpha,
    Saturation,
    ColorizeEnable,
    Hue,
    RemapMin,
    RemapMid,
    RemapMax,
    ColorLerp,
    LerpColor,
    OutlineEnable,
    OutlineColor,
    OutlineWidth,
    Clip,
    Clip2,
    TrailColor,
    Angle,
    ScaleX,
    MainTiling,
    UvSpeed,
    Circle1,
    Circle2,
    TwoCircles,
    CutoutRect,
    BorderPixel,
    WeatherEffectEnable,
    WeatherExposure,
    WeatherSaturation,
    SkyEffectEnable,
    SkyColor,
    ColorBalanceMidtone,
    GroundTint,
    EffectTime,
    Count,
};

/// The id of a name such as "_OverlayColor"; the same name always gives the same id.
ShaderProperty ShaderPropertyId(std::string_view name);

/// A small set of shader values. Every value is four floats: a float is the first, a colour is (r, g, b, a).
class ShaderValues {
public:
    struct Entry {
        ShaderProperty id;
        Vec4 value;
    };

    ShaderValues() = default;
    ShaderValues(const ShaderValues&) = default;
    ShaderValues& operator=(const ShaderValues&) = default;
    /// What is moved from is left empty, and so takes a version of its own.
    ShaderValues(ShaderValues&& other) noexcept;
    ShaderValues& operator=(ShaderValues&& other) noexcept;
    ~ShaderValues() = default;

    /// The values that all materials see; they belong to the running engine.
    static ShaderValues& Global();

    /// Takes a map from names to numbers, colours or lists of four numbers.
    void Read(const DataNode& node);

    void SetFloat(ShaderProperty id, float value) { SetVector(id, Vec4(value, 0, 0, 0)); }
    void SetColor(ShaderProperty id, const Color& value) { SetVector(id, value.ToVec4()); }
    void SetVector(ShaderProperty id, const Vec4& value);

    float GetFloat(ShaderProperty id, float fallback = 0) const;
    Color GetColor(ShaderProperty id) const;
    Vec4 GetVector(ShaderProperty id, const Vec4& fallback = Vec4(0)) const;

    /// A keyword is a float of that name, 1 or 0.
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const;

    void Clear();
    std::span<const Entry> Entries() const { return _entries; }

    /// Changes with every change of the values. Two sets of values with the same version hold the same values, so
    /// what was made of them can be kept for as long as it stays.
    uint64_t Version() const { return _version; }

private:
    static uint64_t NewVersion();

    std::vector<Entry> _entries;
    uint64_t _version = NewVersion();
};

}  // namespace hx

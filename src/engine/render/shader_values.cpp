/*
 * Stores shader values as a short list of id and vector pairs, and turns property names into the
 * ids. Numbers, colours and keywords share that one form. Each change of content takes a fresh
 * version, by which `Renderer::OwnLook` knows whether its kept look still holds.
 */
#include "engine/render/shader_values.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/data_node.h"
#include "engine/core/text_utils.h"
#include "engine/render/render_system.h"

namespace hx {
namespace {

using PropertyIds = std::map<std::string, ShaderProperty, std::less<>>;

/// The misspellings are those of the game's scripts, which set these values by name.
PropertyIds EffectProperties() {
    using enum ShaderProperty;
    return {
        {"_MainColor", MainColor},
        {"_MainColorIntensity", MainColorIntensity},
        {"_OverlayColor", OverlayColor},
        {"_OverlayIntensity", OverlayIntensity},
        {"_Color", Highlight},
        {"_Alpha", Alpha},
        {"_Fade", Fade},
        {"_BattleEffectAlpha", BattleEffectAlpha},
        {"_Saturation", Saturation},
        {"_ColorizeEnable", ColorizeEnable},
        {"_Hue", Hue},
        {"_RemapMin", RemapMin},
        {"_RemapMid", RemapMid},
        {"_RemapMax", RemapMax},
        {"_ColorLerp", ColorLerp},
        {"_LerpColor", LerpColor},
        {"_OutlineEnable", OutlineEnable},
        {"_OutlineColor", OutlineColor},
        {"_OutlineWidth", OutlineWidth},
        {"_Clip", Clip},
        {"_Clip2", Clip2},
        {"_TrailColor", TrailColor},
        {"_Angle", Angle},
        {"_ScaleX", ScaleX},
        {"_MainTilling", MainTiling},
        {"_UVSpeed", UvSpeed},
        {"_Circle1", Circle1},
        {"_Circle2", Circle2},
        {"_Is_Two_Circle", TwoCircles},
        {"_CutoutRect", CutoutRect},
        {"_BorderPixel", BorderPixel},
        {"_WeatherEffectEnable", WeatherEffectEnable},
        {"_WeatherExplosure", WeatherExposure},
        {"_WeatherSaturaion", WeatherSaturation},
        {"_SkyEffectEnable", SkyEffectEnable},
        {"_SkyColor", SkyColor},
        {"_ColorBalanceMidtone", ColorBalanceMidtone},
        {"_MyColor", GroundTint},
        {"_BattleEffectGameTime", EffectTime},
    };
}

// A plain number goes into x, where `GetFloat` looks: 0.5 becomes (0.5, 0, 0, 0). Only text that
// doesn't parse as a number is read as a colour.
Vec4 ReadValue(const DataNode& node) {
    if (node.IsList()) return node.AsVec4();
    const std::optional<float> number = ParseFloat(node.AsText());
    return number ? Vec4(*number, 0, 0, 0) : node.AsColor().ToVec4();
}

}  // namespace

// Gives a name the same id for the whole run. The lock covers the lookup as well, since another
// thread may be inserting.
ShaderProperty ShaderPropertyId(std::string_view name) {
    static std::mutex mutex;
    static PropertyIds ids = EffectProperties();

    const std::scoped_lock lock(mutex);
    if (const auto found = ids.find(name); found != ids.end()) return found->second;
    // A new name takes the map's size before the insertion as its id. `Read` relies on such ids
    // lying at or past `Count`, so the table above must have as many names as there are
    // enumerators before `Count`.
    return ids.emplace(name, static_cast<ShaderProperty>(ids.size())).first->second;
}

// The render system lights the scene and the camera's background from these same values.
ShaderValues& ShaderValues::Global() { return RenderSystem::Instance().globals; }

// Merges into what is already set: values that the node doesn't name stay.
void ShaderValues::Read(const DataNode& node) {
    for (const DataNode& entry : node.Entries()) {
        const ShaderProperty id = ShaderPropertyId(entry.key);
        if (id >= ShaderProperty::Count) entry.Fail("no effect reads the shader value {0}", entry.key);
        SetVector(id, ReadValue(entry));
    }
}

// The version travels with the entries it describes, while the emptied source gets a new one, so a
// look kept from its old values no longer matches.
ShaderValues::ShaderValues(ShaderValues&& other) noexcept
    : _entries(std::move(other._entries)), _version(std::exchange(other._version, NewVersion())) {
    other._entries.clear();
}

ShaderValues& ShaderValues::operator=(ShaderValues&& other) noexcept {
    // Without this, the clearing below would wipe the object's own entries.
    if (this == &other) return *this;
    _entries = std::move(other._entries);
    _version = std::exchange(other._version, NewVersion());
    other._entries.clear();
    return *this;
}

void ShaderValues::SetVector(ShaderProperty id, const Vec4& value) {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    if (found == _entries.end()) {
        _entries.push_back({id, value});
    } else if (found->value != value) {
        found->value = value;
    } else {
        // Setting an equal value keeps the version, so calling this every frame with the same
        // value costs no rebuilt look.
        return;
    }
    _version = NewVersion();
}

void ShaderValues::Clear() {
    _entries.clear();
    _version = NewVersion();
}

// One counter serves all objects, so a version taken over by a copy or move can't coincide with
// one that the target had counted for itself.
uint64_t ShaderValues::NewVersion() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

float ShaderValues::GetFloat(ShaderProperty id, float fallback) const { return GetVector(id, Vec4(fallback)).x; }

Color ShaderValues::GetColor(ShaderProperty id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

// The fallback stands in only for an absent entry; a stored zero wins over it.
Vec4 ShaderValues::GetVector(ShaderProperty id, const Vec4& fallback) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() ? fallback : found->value;
}

// Switching off stores 0 instead of removing the entry. Keywords share ids with properties, and
// unlike in `Read`, an unknown name is accepted.
void ShaderValues::SetKeyword(std::string_view keyword, bool enabled) {
    SetFloat(ShaderPropertyId(keyword), enabled ? 1 : 0);
}

bool ShaderValues::IsKeywordEnabled(std::string_view keyword) const { return GetFloat(ShaderPropertyId(keyword)) != 0; }

}  // namespace hx

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"

namespace hx {

/// A skin's clip lengths as the rules count them, worked out once for all the units that wear it.
struct CountedClipLengths {
    std::map<std::string, float, std::less<>> byName;
    /// Each only when the skin has the clip.
    std::optional<float> hurt;
    std::optional<float> death;
    std::optional<float> disappear;
};

/// The length of each clip of one skin, in seconds.
struct InnerDictionaryWrapper {
    void Describe(Fields& fields) { fields("innerDictionary", innerDictionary); }

    std::map<std::string, float, std::less<>> innerDictionary;
    /// Made by the first unit that takes the lengths, on the main thread; a loaded asset does not change.
    mutable std::shared_ptr<const CountedClipLengths> counted;
};

/// The clip lengths of a role by skin, from which the simulation times its skills. The packer derives it from the
/// role's skeleton.
class AnimationStateObject final : public Asset {
public:
    static constexpr std::string_view KIND = "AnimationStateObject";
    static constexpr std::string_view EXTENSION = ".asset";
    /// Its name within the role's bundle.
    static constexpr std::string_view FILE_NAME = "_animationState.asset";

    void Describe(Fields& fields);

    void Clear() { animationLengthInfos.clear(); }

    std::map<std::string, InnerDictionaryWrapper, std::less<>> animationLengthInfos;
};

}  // namespace hx

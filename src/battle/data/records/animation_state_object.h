#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"

namespace hx {

/// The length of each clip of one skin, in seconds.
struct InnerDictionaryWrapper {
    void Describe(Fields& fields) { fields("innerDictionary", innerDictionary); }

    std::map<std::string, float, std::less<>> innerDictionary;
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

/*
 * Turns a BoneType into the bone name to look for, either the plain one or the one for a skin. The
 * control bone has no place in the table and is asked for by its constant.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/base/battle_enums.h"

namespace hx {

/// What the skeletons call the bones that the battle looks for.
class BoneNames {
public:
    static constexpr std::string_view DefaultChest = "chest";
    static constexpr std::string_view DefaultCenter = "center";
    static constexpr std::string_view DefaultMuzzle = "muzzle";
    /// The hand that carries a weapon's enchantment.
    static constexpr std::string_view DefaultWuQiFuMo = "wuqifumo";
    static constexpr std::string_view DefaultFoot = "foot";
    static constexpr std::string_view DefaultHead = "head";
    static constexpr std::string_view DefaultLeftHand = "left_hand";
    static constexpr std::string_view DefaultRightHand = "right_hand";
    static constexpr std::string_view IKControl = "IK_control";

    // Throws std::out_of_range for a type beyond the table.
    static std::string_view BoneNameDefault(BoneType type) { return namesArr.at(static_cast<size_t>(type)); }
    static std::string BoneNameWithSkin(std::string_view skin, BoneType type) {
        // The head bone of a skin called red would be head_red.
        return std::string(BoneNameDefault(type)).append("_").append(skin);
    }

private:
    // Looked up by the enum's number, so the order must follow BoneType, and a new type needs its
    // name at the same position.
    static constexpr std::array namesArr{DefaultChest, DefaultCenter, DefaultMuzzle,   DefaultWuQiFuMo,
                                         DefaultFoot,  DefaultHead,   DefaultLeftHand, DefaultRightHand};
};

}  // namespace hx

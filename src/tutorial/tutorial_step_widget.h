#pragma once

#include <string_view>

namespace hx {

/// The keys under which screens register the widgets that the tutorial points at.
struct TutorialStepWidget {
    static constexpr std::string_view MALL_START_JOURNEY_BUTTON = "MALL_START_JOURNEY_BUTTON";
    static constexpr std::string_view MALL_DIFFICULTY_BUTTON = "MALL_DIFFICULTY_BUTTON";
    /// Holds the card cells.
    static constexpr std::string_view FORMATION_CARD_CONTENT = "FORMATION_CARD_CONTENT";
    static constexpr std::string_view FORMATION_BATTLE_START = "FORMATION_BATTLE_START";
    /// Active only while a card can be revived.
    static constexpr std::string_view FORMATION_BUTTON_REVIVE = "FORMATION_BUTTON_REVIVE";
    /// Has a canvas group that is more than half opaque while the backpack is open.
    static constexpr std::string_view FORMATION_BACKPACK_CANVAS = "FORMATION_BACKPACK_CANVAS";
    /// Holds the relic cells.
    static constexpr std::string_view FORMATION_BACKPACK_CONTENT = "FORMATION_BACKPACK_CONTENT";
    static constexpr std::string_view FORMATION_BUTTON_BAG = "FORMATION_BUTTON_BAG";
    /// Its first child is the part to highlight.
    static constexpr std::string_view CARD_INFO_EVO_BUTTON = "CARD_INFO_EVO_BUTTON";
    static constexpr std::string_view BATTLE_DAYLIFE_CONTENT = "BATTLE_DAYLIFE_CONTENT";
    /// Where the joystick rests.
    static constexpr std::string_view INDICATOR_MOVE_POS = "INDICATOR_MOVE_POS";
    /// Holds the icon of the hero's skill.
    static constexpr std::string_view INDICATOR_SKILL_CONTENT = "INDICATOR_SKILL_CONTENT";
    static constexpr std::string_view INDICATOR_SKILL_ATTACK_BUTTON = "INDICATOR_SKILL_ATTACK_BUTTON";
};

}  // namespace hx

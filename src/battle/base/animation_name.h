#pragma once

#include <string_view>

namespace hx {

/// The names of the clips that the battle asks a body for.
class AnimationName {
public:
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view WALK = "walk";
    static constexpr std::string_view HURT = "hurt";
    static constexpr std::string_view HURT_WALK = "hurt_walk";
    static constexpr std::string_view DIE = "die";
    static constexpr std::string_view DIE_PUTDOWN = "putdown_dead";
    static constexpr std::string_view DISAPPEAR = "disappear";
    static constexpr std::string_view RESCUE = "rescue_before";
    static constexpr std::string_view RESCUE_JUDGE = "rescue_judge";
    static constexpr std::string_view TRAPPED = "trapped";
    static constexpr std::string_view SAVED = "saved";
    /// A boss's entrance.
    static constexpr std::string_view DENGCHANG = "dengchang";
    static constexpr std::string_view WIN = "win";
    static constexpr std::string_view WIN2 = "win2";
    static constexpr std::string_view BORN = "born";
    static constexpr std::string_view LOSE = "lose";
    static constexpr std::string_view LOSE2 = "lose2";

    /// The endings of skill clips that aim up or down.
    static constexpr std::string_view Up_Suffix = "_up";
    static constexpr std::string_view Down_Suffix = "_down";

    /// The endings of a skill's three phases.
    static constexpr std::string_view Before = "before";
    static constexpr std::string_view Judge = "judge";
    static constexpr std::string_view After = "after";

    static constexpr bool IsLoopedAnimation(std::string_view name) {
        const auto contains = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
        const bool playsOnce = name == DIE || name == DIE_PUTDOWN || name == DENGCHANG;
        return !playsOnce && !contains(DISAPPEAR) && !contains(RESCUE) && !contains(SAVED);
    }
};

}  // namespace hx

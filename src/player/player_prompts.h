#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "engine/core/format.h"

namespace hx {

/// What the player's rules put in front of the player. The user interface lies above them and says how at start-up;
/// until it has, a prompt shows nothing.
class PlayerPrompts {
public:
    using Toaster = std::function<void(std::string_view messageId, float duration, std::span<const FormatArgument>)>;
    using Offer = std::function<void()>;

    /// A short notice of a localised text, filled with the arguments. A duration of 0 is the usual one.
    template <class... Args>
    static void Toast(std::string_view messageId, float duration = 0, const Args&... arguments) {
        const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
        if (ToastShower()) ToastShower()(messageId, duration, list);
    }
    /// The offer of energy, for a day that the player has too little for.
    static void OfferEnergy() {
        if (EnergyOffer()) EnergyOffer()();
    }

    static Toaster& ToastShower();
    static Offer& EnergyOffer();
};

}  // namespace hx

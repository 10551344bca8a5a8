/*
 * Holds the two prompt callbacks as function-local statics, empty until they are set.
 */
#include "player/player_prompts.h"

namespace hx {

PlayerPrompts::Toaster& PlayerPrompts::ToastShower() {
    static Toaster shower;
    return shower;
}

PlayerPrompts::Offer& PlayerPrompts::EnergyOffer() {
    static Offer offer;
    return offer;
}

}  // namespace hx

/*
 * Turns the animator's named clip events into two callbacks, one for items appearing and one for
 * the end. Callbacks are checked as each event arrives, so events before `Init` are dropped.
 */
#include "screens/home/popups/reward_event_behaviour.h"

#include <algorithm>
#include <array>

#include "engine/animation/skeleton/animator.h"
#include "engine/scene/component_registry.h"

namespace hx {
namespace {

// `itemsOut` is a running total, so the second event reports 3, not 2.
struct Reveal {
    std::string_view event;
    int itemsOut;
};

constexpr std::array REVEALS{Reveal{"OnShowFirstItem", 1}, Reveal{"OnShowSecondItem", 3}, Reveal{"OnShowThirdItem", 5}};

}  // namespace

REGISTER_COMPONENT(RewardEventBehaviour);

void RewardEventBehaviour::Init(std::function<void(int)> showItemCall, std::function<void()> endCall) {
    _showItemCallback = std::move(showItemCall);
    _endCallback = std::move(endCall);
}

void RewardEventBehaviour::Awake() {
    GetComponent<Animator>()->clipEvent.Connect(*this, &RewardEventBehaviour::OnClipEvent);
}

// Names that match neither the table nor "OnEnd" are ignored.
void RewardEventBehaviour::OnClipEvent(const std::string& name) const {
    const auto reveal = std::ranges::find(REVEALS, name, &Reveal::event);
    if (reveal != REVEALS.end() && _showItemCallback) _showItemCallback(reveal->itemsOut);
    if (name == "OnEnd" && _endCallback) _endCallback();
}

}  // namespace hx

#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace hx {

/// Passes the events of the reward box's animation on to its popup. It sits beside the box's animator.
class RewardEventBehaviour final : public Behaviour {
public:
    /// `showItemCall` hears how many items are out of the box by now: 1, 3 or 5.
    void Init(std::function<void(int)> showItemCall, std::function<void()> endCall);

protected:
    void Awake() override;

private:
    void OnClipEvent(const std::string& name) const;

    std::function<void(int)> _showItemCallback;
    std::function<void()> _endCallback;
};

}  // namespace hx

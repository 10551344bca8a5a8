#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class RectTransform;

/// Stretches a panel that lies inside a safe area back over the whole screen.
class AntiSafeArea final : public Behaviour {
public:
    /// The screen is the safe area's parent.
    void Init(const Ref<RectTransform>& safeArea);
};

}  // namespace hx

#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// The arrow on the screen's edge that announces a wave. It goes when the first enemy comes into view.
class RefreshMonsterHintArrow final : public Behaviour {
private:
    void LateUpdate() override;
};

}  // namespace hx

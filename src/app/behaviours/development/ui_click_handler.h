#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Logs the widgets under each click, to find the one that swallows it.
class UIClickHandler final : public Behaviour {
protected:
    void Update() override;
};

}  // namespace hx

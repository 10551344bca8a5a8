#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Has the icon binder on its object show the logo of the player's language.
class LogoAdapter final : public Behaviour {
protected:
    void Start() override;
};

}  // namespace hx

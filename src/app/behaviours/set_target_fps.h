#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Sets the frame rate for its scene.
class SetTargetFPS final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("targetFPS", targetFPS); }

    int targetFPS = 60;

protected:
    void Start() override;
};

}  // namespace hx

#pragma once

#include "engine/scene/collider.h"

namespace hx {

/// On the main camera, lets pointers hit the colliders of the scene too, beneath all widgets.
class PhysicsRaycaster final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("eventMask", eventMask); }

    /// A bit for each layer that can be hit.
    uint32_t eventMask = ALL_LAYERS;
};

}  // namespace hx

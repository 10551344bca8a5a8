#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ecs/system.h"

namespace hx {

class Renderer;

/// Sorts a piece of scenery among the units by its depth.
struct DynamicOrderComponent {
    float offset = 0;
    int finalOrder = 0;
};

/// The renderers that take the order of a DynamicOrderComponent, each with its own offset.
struct DynamicOrderRefComponent {
    void InitOrder(const Ref<Renderer>& renderer, int offset);
    void SetOrder(int baseOrder) const;

    std::vector<Ref<Renderer>> renderers;
    std::vector<int> orderOffsets;
};

/// Keeps the drawing order of the scenery in view up to date as the camera moves.
class DynamicOrderSystem final : public System {
public:
    void OnUpdate() override;
};

}  // namespace hx

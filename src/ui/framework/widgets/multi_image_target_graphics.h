#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hx {

class Graphic;

/// Names the graphics that make up one control.
class MultiImageTargetGraphics final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<Graphic>>& GetTargetGraphics() const { return targetGraphics; }

private:
    std::vector<Ref<Graphic>> targetGraphics;
};

}  // namespace hx

#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Writes the 8 x 8 ordered-dither matrix as a grey picture into the data folder.
class DitherPatternGenerator final : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields.Action("GenerateDitherPattern", this, &DitherPatternGenerator::GenerateDitherPattern);
    }

    void GenerateDitherPattern();
};

}  // namespace hx

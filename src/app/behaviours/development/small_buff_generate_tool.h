#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// Logs the source text of a fixed-size buffer of battle attributes, as a starting point for a hand-written one.
class SmallBuffGenerateTool final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields.Action("Gen", this, &SmallBuffGenerateTool::Gen); }

    void Gen();
};

}  // namespace hx

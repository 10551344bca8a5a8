#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// Shows one unit's move order: a circle under it, and a line to where it will go.
class BattleIndicatorItemMove final : public Behaviour {
public:
    void SetTargetPos(Vec3 selectedPos, float selectScale, Vec3 targetPos);
};

}  // namespace hx

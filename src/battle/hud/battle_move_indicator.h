#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// The floating joystick that steers the hero.
class BattleMoveIndicator final : public Behaviour {
public:
    /// Empty while there is no joystick.
    static Ref<BattleMoveIndicator> Instance() { return _instance; }

    /// True while it is held. `dir` lies on the ground.
    bool HasInputDir(Vec3& dir) const;

private:
    static inline Ref<BattleMoveIndicator> _instance;
};

}  // namespace hx

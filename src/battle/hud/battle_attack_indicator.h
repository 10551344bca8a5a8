#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// The attack button.
class BattleAttackIndicator final : public Behaviour {
public:
    /// Empty while there is no button.
    static Ref<BattleAttackIndicator> Instance() { return _instance; }

    /// True once for each release.
    bool GetAttackCommand(bool& needForceLockAttackTarget);

private:
    static inline Ref<BattleAttackIndicator> _instance;
};

}  // namespace hx

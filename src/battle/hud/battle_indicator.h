#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/behaviour.h"

namespace hx {

class BattleIndicatorItemMove;

/// Lets the player aim the hero's skills, and keeps the markers that aims and orders draw on the ground.
class BattleIndicator final : public Behaviour {
public:
    /// Empty outside a fight.
    static Ref<BattleIndicator> Instance() { return _instance; }

    /// The unit's move marker, made at the first request.
    Ref<BattleIndicatorItemMove> GetItem(Entity entity);

private:
    static inline Ref<BattleIndicator> _instance;
};

}  // namespace hx

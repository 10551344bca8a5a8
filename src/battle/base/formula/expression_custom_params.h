#pragma once

#include "engine/ecs/entity.h"

namespace hx {

struct ComponentLookupContainer;

/// What formula functions know of the battle. It is empty for formulas evaluated outside one.
struct ExpressionCustomParams {
    const ComponentLookupContainer* lookup = nullptr;
    /// Whose buffs "selfHasBuff" examines.
    Entity selfBuffManagerEntity;
    /// Whose buffs "otherHasBuff" examines.
    Entity otherBuffManagerEntity;
};

}  // namespace hx

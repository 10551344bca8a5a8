#pragma once

#include "engine/ecs/system.h"

namespace hx {

/// The one place where battle entities end: it tears down whatever is tagged with UnitRecycleEntity, and pools or
/// destroys its scene object.
class RecycleSystem final : public System {
public:
    void OnUpdate() override;

    /// Tears down what is tagged, in the battle's world.
    static void UpdateRecycle();
    static void Recycle(World& world);

    /// Wipes the battle: the next pass removes every entity.
    static void CleanECS(World& world);
    static void CleanECS();
    static void MarkRecycleAll(World& world);
    static void MarkRecycleAll();
};

}  // namespace hx

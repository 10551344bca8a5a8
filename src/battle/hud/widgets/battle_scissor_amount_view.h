#pragma once

#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

class ClipPlayer;
class Text;

/// The number of scissors left for freeing captives.
class BattleScissorAmountView final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// The fight whose ledger it counts; it shows nothing before.
    void SetWorld(World& world) { _world = WorldRef(world); }

private:
    void LateUpdate() override;

    Ref<ClipPlayer> anim;
    Ref<Text> scissorText;
    int currentScissorCount = -1;
    WorldRef _world;
};

}  // namespace hx

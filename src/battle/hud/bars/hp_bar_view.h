#pragma once

#include <string_view>

#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

enum class UnitCampType;
struct ActorSpawnEvent;
struct CombatComponent;
struct RoleTemplate;

/// Gives every unit that spawns the HP bar of its side and rank.
class HPBarView final : public Behaviour {
public:
    /// The name of the bar's template.
    static std::string_view GetHpBarAsset(const CombatComponent& combat, UnitCampType campType,
                                          const RoleTemplate& role);

    /// The world whose units get the bars, which the HUD's setup hands in as it makes the view. From then on, every
    /// unit that the world's stage spawns gets its bar.
    void SetWorld(World& world);

private:
    void OnActorSpawn(const ActorSpawnEvent& event) const;

    WorldRef _world;
};

}  // namespace hx

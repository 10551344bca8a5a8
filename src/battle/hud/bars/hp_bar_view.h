#pragma once

#include <string_view>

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

private:
    void Awake() override;

    static void OnActorSpawn(const ActorSpawnEvent& event);
};

}  // namespace hx

#pragma once

#include <span>

#include "battle/base/held_field.h"
#include "battle/combat/loot/loot_ledger.h"
#include "battle/data/records/hero_experience.h"
#include "config/journey/battle_event_template.h"
#include "engine/ecs/system.h"

namespace hx {

/// Flies dropped loot to the hero, books it in the ledger, and applies the experience gained.
class DropSystem final : public System {
public:
    using Singleton = LootLedger;

    /// A copy of the hero's record, for the HUD.
    static constexpr HeldField<HeroExperience, ExpComponent, &HeroExperience::playerExp> playerExp{};

    /// Empties the world's ledger and sets the hero's copy back to the first level.
    static void Reset(World& world);
    static void Reset();

    /// Hands over what the day's event drops, and how often each limited drop id may roll.
    static void SetEventDropId(World& world, int firstDropId, int eventDropId,
                               std::span<const BattleEventTemplate::DropLimit_> dropLimits);
    static void SetEventDropId(int firstDropId, int eventDropId,
                               std::span<const BattleEventTemplate::DropLimit_> dropLimits);

    void OnUpdate() override;

private:
    void OnCreate() override;
    void ApplyExp(LootLedger& ledger) const;
};

}  // namespace hx

#include "battle/data/battle_random.h"
#include "battle/data/records/skills/action_flow.h"
#include "config/battle/trigger_template.h"

// A trigger row's roll for a flow. The row belongs to the tables, which compile without the battle's records and its
// generator, so the roll is defined here.

namespace hx {

bool TriggerTemplateData::CanTriggerByRate(World& world, const ActionFlow& actionFlow) const {
    return BattleRandom(world).NextProb(RateAtLevel(actionFlow.skillLevel));
}

}  // namespace hx

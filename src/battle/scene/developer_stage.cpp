/*
 * Gets the developer's view by converting whichever battle stage is current.
 */
#include "battle/scene/developer_stage.h"

#include "battle/data/battle_stage.h"

namespace hx {

Ref<DeveloperStage> DeveloperStage::Current() { return BattleStage::Current().As<DeveloperStage>(); }

}  // namespace hx

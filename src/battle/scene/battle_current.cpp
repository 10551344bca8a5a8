// The names by which code outside the battle's systems and views finds the day's scene and its HUD. Each reads the
// battle world that the engine links; systems, jobs and views read the world that they were given instead.

#include "battle/base/held_field.h"
#include "battle/data/battle_hud.h"
#include "battle/data/battle_stage.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/scene/developer_stage.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "ui/framework/ui_manager.h"

namespace hx {

const Ref<BattleStage>& BattleStage::Current() { return HeldRecord<BattleStageLink>().stage; }

void BattleStage::Link(const Ref<BattleStage>& stage) { HeldRecord<BattleStageLink>().stage = stage; }

Ref<BattleStageCamera> BattleStageCamera::Current() { return BattleStage::Current().As<BattleStageCamera>(); }

Ref<BattleStageHud> BattleStageHud::Current() { return BattleStage::Current().As<BattleStageHud>(); }

Ref<BattleLineup> BattleLineup::Current() { return BattleStage::Current().As<BattleLineup>(); }

Ref<DeveloperStage> DeveloperStage::Current() { return BattleStage::Current().As<DeveloperStage>(); }

Ref<BattleHud> BattleHud::Current() { return UIManager::Instance().TryGet<BattleHud>(LOCATION); }

}  // namespace hx

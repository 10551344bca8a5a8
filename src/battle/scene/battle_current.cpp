// The names by which code outside the battle's systems and views finds the day's scene and its HUD. Each reads the
// battle world that the engine links; systems, jobs and views read the world that they were given instead.

#include "battle/base/held_field.h"
#include "battle/data/battle_hud.h"
#include "battle/data/battle_stage.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/scene/developer_stage.h"
#include "battle/scene/lineup/battle_lineup.h"

namespace hx {

const Ref<BattleStage>& BattleStage::Current() { return HeldRecord<BattleStageLink>().stage; }

Ref<BattleStageCamera> BattleStageCamera::Current() { return HeldRecord<BattleStageCameraLink>().camera; }

Ref<BattleStageHud> BattleStageHud::Current() { return HeldRecord<BattleStageHudLink>().hud; }

Ref<BattleLineup> BattleLineup::Current() { return HeldRecord<BattleLineupLink>().lineup; }

Ref<DeveloperStage> DeveloperStage::Current() { return HeldRecord<DeveloperStageLink>().stage; }

Ref<BattleHud> BattleHud::Current() { return HeldRecord<BattleHudLink>().hud; }

}  // namespace hx

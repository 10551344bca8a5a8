#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace hx {

class BattleStageHud;

/// Raises the loading screen, and closes the views of the day's scene behind it; with no scene, only the first.
Task<> CoverBattleScene(Ref<BattleStageHud> stage);
/// Takes the battle scene's place with the home scene.
void LoadHomeScene();

}  // namespace hx

#pragma once

#include "engine/core/task.h"

namespace hx {

/// Raises the loading screen, and closes the battle scene's views behind it.
Task<> CoverBattleScene();
/// Takes the battle scene's place with the home scene.
void LoadHomeScene();

}  // namespace hx

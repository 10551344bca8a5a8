/*
 * Looks the view up by its location on every call and keeps no reference.
 */
#include "battle/data/battle_hud.h"

#include "ui/framework/ui_manager.h"

namespace hx {

Ref<BattleHud> BattleHud::Current() { return UIManager::Instance().TryGet<BattleHud>(LOCATION); }

}  // namespace hx

/*
 * Rolls gifts with the player's ShopRandom at the current stage's difficulty, or at Simple when
 * the player is in no stage.
 */
#include "screens/home/encounters/gift_event_model.h"

#include "config/journey/drop_template.h"
#include "player/me.h"

namespace hx {

std::vector<DropItemData> RollGifts(int dropId) {
    Me& me = Me::Instance();
    const StagePtr stage = me.GetCurStage();
    const StageDifficulty difficulty = stage ? stage->CurrentDifficulty() : StageDifficulty::Simple;
    return DropTemplateManager::Instance().FakeDrop(dropId, *me.Player->ShopRandom, difficulty);
}

}  // namespace hx

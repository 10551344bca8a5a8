/*
 * Asks the player's current stage, afresh at each call, whether it is a tutorial.
 */
#include "battle/flow/tutorial_fight.h"

#include "player/me.h"
#include "player/records/stage_info.h"

namespace hx {

bool IsTutorialFight() {
    const StagePtr stage = Me::Instance().GetCurStage();
    return stage && stage->IsTutorialStage();
}

}  // namespace hx

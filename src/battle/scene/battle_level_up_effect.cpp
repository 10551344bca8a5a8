/*
 * Awake gathers the skeletons below the object and hides them, and Play shows each one and starts
 * its clip on track 0 without a loop.
 */
#include "battle/scene/battle_level_up_effect.h"

#include "engine/animation/skeleton/skeleton_animation.h"

namespace hx {

REGISTER_COMPONENT(BattleLevelUpEffect);

void BattleLevelUpEffect::Awake() {
    animations = GetComponentsInChildren<SkeletonAnimation>(true);
    for (const auto& animation : animations) animation->GetObject().SetActive(false);
}

void BattleLevelUpEffect::Play() {
    for (const auto& animation : animations) {
        animation->GetObject().SetActive(true);
        animation->Tracks().Play(0, "shengji", false);
    }
}

}  // namespace hx

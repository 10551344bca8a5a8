/*
 * Maps the type of the player's current weapon to a skin name and dresses the given figure in it.
 */
#include "screens/home/hero_skin.h"

#include "app/base/game_define.h"
#include "config/collection/equip_template.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "player/me.h"

namespace hx {

void WearWeaponSkin(SkeletonGraphic& hero) {
    const int weaponId = Me::Instance().Player->weapon->Value()->configId;
    const int weaponType = EquipTemplateManager::Instance().Require(weaponId).SubType;
    Skeleton& skeleton = hero.GetSkeleton();
    skeleton.SetSkin(At(GameDefine::WeaponTypeToSkinName, weaponType));
    // Comes after the skin change, so the setup pose is applied with the new skin.
    skeleton.SetToSetupPose();
}

}  // namespace hx

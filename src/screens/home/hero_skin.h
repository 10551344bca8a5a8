#pragma once

namespace hx {

class SkeletonGraphic;

/// Puts the player's worn weapon in the hands of a hero figure.
void WearWeaponSkin(SkeletonGraphic& hero);

}  // namespace hx

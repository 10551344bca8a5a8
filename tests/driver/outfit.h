#pragma once

#include <span>

namespace hx {

/// Dresses the hero as a long career would have: each piece of equipment named is found and worn, in place of what the
/// hero wore, and with `isVeteran` every group of partners stands at its highest level. It goes through the player's
/// own rules and saves, so the next journey starts from such a save. The player must have logged in.
void Outfit(std::span<const int> equipmentIds, bool isVeteran);

}  // namespace hx

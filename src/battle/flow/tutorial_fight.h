#pragma once

namespace hx {

/// The first journey's fight has no time limit and cannot be lost. It is won when the party is exactly this large.
inline constexpr int TUTORIAL_PARTY_SIZE = 5;

/// False when the player is on no stage at all.
bool IsTutorialFight();

}  // namespace hx

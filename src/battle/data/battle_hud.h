#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace hx {

class Transform;

/// The fight's HUD as the rules and the flow reach it: the few moments of a fight that it shows, and the place of the
/// markers that point at units beyond the screen. The HUD never touches battle entities; this is the other way round.
class BattleHud {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/BattleInfo.prefab";

    /// Empty while the HUD's view is not open. The view links itself into its world as it opens.
    static Ref<BattleHud> Current();

    virtual ~BattleHud() = default;

    /// A relic package was won: its box flies into the item row.
    virtual void PlayTreasureBoxAnimation() = 0;
    /// The experience bar is still catching up with the hero's experience.
    virtual bool HasExpAnimationToPlay() const = 0;
    virtual void CloseBag() = 0;
    /// Night falls on the day strip, and the big countdown goes.
    virtual void PlayToNight() = 0;
    virtual Ref<Transform> UnitPosHintParent() const = 0;
};

/// The battle world's handle on the fight's HUD, from the moment its view opens until it closes.
struct BattleHudLink {
    Ref<BattleHud> hud;
};

}  // namespace hx

#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/routine.h"

namespace hx {

class Sprite;
class Text;

/// Helpers that many screens share.
class UIUtils {
public:
    /// Null when the location holds no sprite.
    static AssetPtr<Sprite> GetSprite(std::string_view iconPath);

    /// After `wait` seconds, counts `textCoin` from one amount to the other while it bobs, and `textOrigin` down to 0;
    /// `textAdd` shows the gain. Those two may be empty. Equal amounts change nothing.
    static Routine PlayAddCoinAnim(Behaviour& dependencyBehaviour, Ref<Text> textCoin, Ref<Text> textAdd,
                                   Ref<Text> textOrigin, int fromCoin, int toCoin, int originCoin, float duration,
                                   float wait);
};

}  // namespace hx

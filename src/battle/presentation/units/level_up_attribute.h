#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class ClipPlayer;
class SpriteRenderer;
class WorldText;

/// The gain of attack or HP that rises over the hero at a level-up.
class LevelUpAttribute final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// A value of 0.05 reads "+5%".
    void PlayAnimation(bool isAP, float value, float delay);

private:
    void Awake() override { Hide(); }
    void StartAnimation();
    void Hide();

    Ref<ClipPlayer> _animationRoot;
    Ref<SpriteRenderer> _iconAP;
    Ref<SpriteRenderer> _iconMaxHP;
    Ref<WorldText> _valueText;
};

}  // namespace hx

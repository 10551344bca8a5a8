#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class ClipPlayer;
class Text;

/// The number of scissors left for freeing captives.
class BattleScissorAmountView final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<ClipPlayer> anim;
    Ref<Text> scissorText;
    int currentScissorCount = -1;
};

}  // namespace hx

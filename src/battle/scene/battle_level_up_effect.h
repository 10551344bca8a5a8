#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class SkeletonAnimation;

/// The flourish around the hero at a level-up: every skeleton below its object plays once.
class BattleLevelUpEffect final : public Behaviour {
public:
    void Play();

private:
    void Awake() override;

    std::vector<Ref<SkeletonAnimation>> animations;
};

}  // namespace hx

#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace hx {

class Animator;

/// Plays one state of an animator on request, to preview it.
class AnimatorPlayer final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void PlaySelectedState();

    /// By default, the first one on or below the object.
    Ref<Animator> animator;
    std::string selectedState;
};

}  // namespace hx

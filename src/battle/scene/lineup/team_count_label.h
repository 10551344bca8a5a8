#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// The count of partners on a rectangular lineup area, which lights up while there is room for more.
class TeamCountLabel final : public Behaviour {
public:
    void SetText(std::string text);
    /// Ignored while the last change is still fading.
    void SetLight(bool isLight);

private:
    bool _isLight = false;
    Tween _fade;
};

}  // namespace hx

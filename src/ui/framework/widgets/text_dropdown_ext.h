#pragma once

#include "engine/scene/routine.h"

namespace hx {

class ScrollRect;

/// Scrolls the list of the dropdown on its object to the chosen option, each time the list opens.
class TextDropdownExt final : public Behaviour {
protected:
    void LateUpdate() override;

private:
    Routine ScrollToSelect(Ref<ScrollRect> scrollRect, float position);

    bool lastFrameIsOpening = false;
};

}  // namespace hx

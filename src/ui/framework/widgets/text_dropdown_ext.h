#pragma once

#include "engine/scene/routine.h"

namespace hx {

class ScrollRect;

/// Scrolls the list of the dropdown on its object to the chosen option, each time the list opens.
class TextDropdownExt final : public Behaviour {
protected:
    void LateUpdate() override;

private:
    /// `per` is 1 at the top of the list and 0 at its bottom.
    Routine ScrollToSelect(Ref<ScrollRect> scrollRect, float per);

    bool lastFrameIsOpening = false;
};

}  // namespace hx

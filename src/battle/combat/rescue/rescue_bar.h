#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// The bar over a captive, as the rescue drives it. It fills while the hero frees the captive, and its object rides on
/// the captive's body, which becomes the freed partner's.
class RescueBar : public Behaviour {
public:
    virtual void SetProgress(float progress) = 0;
    /// With a scissor the captive calls for help; without one a marker says that one is needed.
    virtual void SetHasScissor(bool hasScissor) = 0;
};

}  // namespace hx

#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class SpriteRenderer;
class WorldText;

/// The bar over a captive, which fills while the hero frees it.
class HpBarRescue final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetProgress(float progress);
    /// With a scissor the captive calls for help; without one a marker says that one is needed.
    void SetHasScissor(bool hasScissor);

private:
    void Awake() override;

    Ref<SpriteRenderer> _imageProgress;
    Ref<WorldText> _textHelp;
    Ref<GameObject> _scissorNeedParent;
};

}  // namespace hx

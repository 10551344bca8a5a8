#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/ui/controls/button.h"

namespace hx {

class AudioClip;

/// The game's button: it clicks and shrinks a little while it is pressed.
class ButtonExt final : public Button {
public:
    ButtonExt() { pressedScale = 1; }

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    bool playClickAnim = true;

protected:
    void Start() override;

private:
    AssetPtr<AudioClip> _clip;
    /// Taken at the first press.
    std::optional<Vec3> _oriScale;
    bool _downSuccess = false;
};

}  // namespace hx

#pragma once

#include "engine/ui/ui_behaviour.h"

namespace hx {

/// Fades a subtree, lets pointers through it, or locks its controls; each without the others.
class CanvasGroup final : public UIBehaviour {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void AdjustPaint(PaintState& state) const override { state.alpha *= _alpha; }
    bool AdmitsPointer(Vec2 /*screenPoint*/) const override { return _blocksRaycasts; }

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
    bool _interactable = true;
};

}  // namespace hx

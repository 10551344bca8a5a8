#pragma once

#include "engine/ui/placement.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {

/// Cuts the objects below it off at its rectangle, for the eye and for pointers.
class RectMask final : public UIBehaviour {
public:
    void Describe(Fields& fields) override;

    void BeforeChildren(DrawList& list, const PaintState& state) override;
    void AfterChildren(DrawList& list) override;
    bool AdmitsPointer(Vec2 screenPoint) const override;

private:
    Padding _padding;
};

/// Cuts the objects below it off at the shape of the graphic on its object. Dearer to draw than a `RectMask`.
class Mask final : public UIBehaviour {
public:
    void Describe(Fields& fields) override;

    void BeforeChildren(DrawList& list, const PaintState& state) override;
    void AfterChildren(DrawList& list) override;
    bool AdmitsPointer(Vec2 screenPoint) const override;

    bool showMaskGraphic = true;

private:
    bool _pushed = false;
};

}  // namespace hx

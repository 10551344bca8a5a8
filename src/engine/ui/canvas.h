#pragma once

#include "engine/ui/ui_behaviour.h"

namespace hx {

/// The root of a tree of widgets, drawn over the scene. Its world units are pixels of the virtual screen, y up, and it
/// covers that screen. A canvas inside another lifts its subtree out of the tree's order, to be drawn by its own.
class Canvas final : public UIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Runs the layouts that are waiting for the end of the frame.
    static void ForceUpdate();

    Rect PixelRect() const;

    /// Higher orders are drawn later and hit first.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hx

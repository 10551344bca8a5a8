#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {

/// Overrules the size that its object asks of a layout, or takes the object out of its parent's layout.
class LayoutElement final : public UIBehaviour, public ILayoutElement {
public:
    void Describe(Fields& fields) override;

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    /// A negative length sets no preference.
    void SetPreferredSize(Vec2 size);

    LayoutSize Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

private:
    Vec2 _min{-1, -1};
    Vec2 _preferred{-1, -1};
    Vec2 _flexible{-1, -1};
    bool _ignoreLayout = false;
};

}  // namespace hx

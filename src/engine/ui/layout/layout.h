#pragma once

#include "engine/ui/rect_transform.h"

namespace hx {

/// What a widget asks for along one axis. A negative number leaves the question to the object's other components.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// A component that knows how large its object would like to be.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// The widths of the whole tree are settled before any height is asked for.
    virtual LayoutSize Measure(Axis axis) = 0;
    /// The answers of a higher priority win; among equals the largest does.
    virtual int LayoutPriority() const { return 0; }
};

/// Runs size fitters and layout groups. They run by themselves before a frame is drawn, when something has changed.
namespace layout {

/// What the enabled components of the object ask for together; where none has an opinion, it prefers its own size.
LayoutSize Measure(const RectTransform& rect, Axis axis);

/// Asks for the layout that `rect` takes part in to run again before the next frame is drawn.
void MarkForRebuild(RectTransform& rect);

/// Lays out `rect` and everything below it now, even when it is not shown yet.
void RebuildImmediate(RectTransform& rect);

/// Runs the marked layouts now.
void RebuildMarked();

}  // namespace layout
}  // namespace hx

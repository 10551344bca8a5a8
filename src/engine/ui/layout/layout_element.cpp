/*
 * Answers a layout with stored sizes at a priority above the default, so that a length of 0 or
 * more overrules components of default priority and a negative one leaves the question to them.
 */
#include "engine/ui/layout/layout_element.h"

namespace hx {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
    fields("preferred", _preferred)("min", _min)("flexible", _flexible)("ignoreLayout", _ignoreLayout);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    layout::MarkForRebuild(GetRectTransform());
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    _preferred = size;
    layout::MarkForRebuild(GetRectTransform());
}

LayoutSize LayoutElement::Measure(Axis axis) { return {_min[axis], _preferred[axis], _flexible[axis]}; }

}  // namespace hx

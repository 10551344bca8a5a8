/*
 * Compares the label's rectangle with the size last handled and, when they differ, resizes the
 * background to match. UpdateTextSize can also be called directly by code that has just resized
 * the label.
 */
#include "ui/framework/text/text_back_ground_adjuster.h"

namespace hx {
namespace {

constexpr float SAME_SIZE_TOLERANCE = 1e-5f;

}  // namespace

REGISTER_COMPONENT(TextBackGroundAdjuster);

void TextBackGroundAdjuster::Describe(Fields& fields) {
    fields("richTextRect", richTextRect)("rectTransform", rectTransform)("sizeAdjust", sizeAdjust);
}

void TextBackGroundAdjuster::LateUpdate() {
    if (Distance(richTextRect->Size(), lastSize) >= SAME_SIZE_TOLERANCE) UpdateTextSize();
}

void TextBackGroundAdjuster::UpdateTextSize() {
    lastSize = richTextRect->Size();
    // With the default margin, a 200 x 40 label gives a 201 x 41 background.
    rectTransform->SetSize(lastSize + sizeAdjust);
}

}  // namespace hx

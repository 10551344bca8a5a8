/*
 * Checks a label after the frame's updates and, when its text or preferred size has changed, fits
 * the rectangle and then the optional background to it.
 */
#include "ui/framework/text/rich_text_auto_sizer.h"

#include "engine/ui/text.h"
#include "ui/framework/text/text_back_ground_adjuster.h"

namespace hx {
namespace {

constexpr float SAME_SIZE_TOLERANCE = 0.01f;

}  // namespace

REGISTER_COMPONENT(RichTextAutoSizer);

void RichTextAutoSizer::Describe(Fields& fields) {
    fields("richText", richText)("textBackGroundAdjuster", textBackGroundAdjuster)("maxWidth", maxWidth);
}

void RichTextAutoSizer::LateUpdate() {
    const bool isResized = Distance(richText->PreferredSize(maxWidth), lastPreferredSize) > SAME_SIZE_TOLERANCE;
    if (isResized || richText->GetText() != lastText) AdjustTextSize();
}

void RichTextAutoSizer::AdjustTextSize() {
    lastText = richText->GetText();
    lastPreferredSize = richText->PreferredSize(maxWidth);
    // With maxWidth at 500, a preferred 320 x 40 is used as it is, while a preferred width of 620
    // is cut to 500 with its height kept.
    richText->GetRectTransform().SetSize({std::min(lastPreferredSize.x, maxWidth), lastPreferredSize.y});
    if (textBackGroundAdjuster) textBackGroundAdjuster->UpdateTextSize();
}

}  // namespace hx

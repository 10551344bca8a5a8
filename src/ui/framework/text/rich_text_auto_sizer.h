#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace hx {

class Text;
class TextBackGroundAdjuster;

/// Fits a label's rectangle to its text, which wraps at a greatest width.
class RichTextAutoSizer final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void AdjustTextSize();

protected:
    void LateUpdate() override;

private:
    Ref<Text> richText;
    Ref<TextBackGroundAdjuster> textBackGroundAdjuster;
    float maxWidth = 500;
    std::string lastText;
    Vec2 lastPreferredSize{0, 0};
};

}  // namespace hx

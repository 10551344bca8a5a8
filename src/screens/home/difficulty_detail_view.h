#pragma once

#include <string>

#include "config/journey/journey_enums.h"
#include "ui/framework/ui_element.h"

namespace hx {

class ScrollRect;
class Text;

/// Names a difficulty, and lists what it adds to the current stage. Simple adds nothing, and has no details.
class DifficultyDetailView final : public UIElement {
public:
    static std::string GetName(StageDifficulty difficulty);

    void Describe(Fields& fields) override;

    void Refresh(StageDifficulty difficulty);
    /// Returns whether the difficulty has details to show.
    bool TryOpen(StageDifficulty difficulty);
    void NormalHide();
    void QuickHide();

protected:
    Task<> DoHide() override;

private:
    Ref<ScrollRect> scrollRect;
    Ref<Text> decTitle;
    Ref<Text> dec;
    bool isQuickHide = false;
};

}  // namespace hx

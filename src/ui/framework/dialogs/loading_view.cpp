/*
 * Shows a loading tip and a progress bar. Awake picks the tip once and OnShowStart writes it,
 * while a float given as data moves the bar and its percentage.
 */
#include "ui/framework/dialogs/loading_view.h"

#include <cmath>

#include "app/language/language_tools.h"
#include "config/constant_template.h"
#include "engine/scene/random.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace hx {

REGISTER_COMPONENT(LoadingView);

void LoadingView::Describe(Fields& fields) {
    fields("txtTips", txtTips)("txtProgressBar", txtProgressBar)("sliderProgressBar", sliderProgressBar);
}

void LoadingView::Awake() {
    // At least 1, so there is a tip to pick even when the count is 0.
    const int tipCount = std::max(ConstantTemplateManager::Template().LoadingTipsCount, 1);
    _loadingMessage = LanguageTools::GetText(Format("loading_tips_{0}", Random::Looks().Range(0, tipCount) + 1));
}

void LoadingView::OnSetData() {
    if (!Data()) return;
    const std::shared_ptr<float> given = Data().As<float>();
    if (!given) throw Error("The loading screen's data must be a float");
    // A progress that is not a number counts as done. Others are held within 0 and 1, and the
    // percentage rounds down: 0.999 reads 99%, 1.2 reads 100%.
    const float progress = std::isnan(*given) ? 1 : Clamp01(*given);
    sliderProgressBar->SetValue(progress);
    txtProgressBar->SetText(Format("{0}%", FloorToInt(progress * 100.f)));
}

void LoadingView::OnShowStart() { txtTips->SetText(_loadingMessage); }

Task<> LoadingView::DelayClose() {
    constexpr float DELAY_SECONDS = 3;
    co_await WaitRealtime(DELAY_SECONDS);
    if (!IsDestroyed()) co_await Close();
}

}  // namespace hx

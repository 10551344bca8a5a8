/*
 * Takes its text and stay time from the data, pops in by scale and alpha, then waits and closes
 * itself, with a fade as the hide step.
 */
#include "ui/framework/dialogs/tip_toast_view.h"

#include "engine/animation/tween.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace hx {
namespace {

constexpr float DEFAULT_STAY_SECONDS = 1;
constexpr float POP_IN_SECONDS = 0.3f;
constexpr float FADE_OUT_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(TipToastView);

void TipToastView::Describe(Fields& fields) { fields("txtMsg", txtMsg); }

void TipToastView::OnSetData() {
    const auto data = Data().As<ToastData>();
    if (!data) return;
    txtMsg->SetText(data->message);
    _duration = data->duration == 0 ? DEFAULT_STAY_SECONDS : data->duration;
}

void TipToastView::OnInitStart() {
    group = GetComponent<CanvasGroup>();
    // The pop-in tween grows from the present scale, so it has to start at zero.
    GetTransform().SetLocalScale(VEC_ZERO);
}

Task<> TipToastView::DoShow() {
    tween::Scale(GetTransform(), VEC_ONE, POP_IN_SECONDS).SetEase(Ease::OutBack);
    group->SetAlpha(0);
    tween::Fade(group, 1, POP_IN_SECONDS);
    // Lasts as long as the two tweens, which are not awaited themselves.
    co_await WaitRealtime(POP_IN_SECONDS);
}

Task<> TipToastView::DelayClose() {
    co_await WaitRealtime(_duration);
    // The toast may have been destroyed during the wait.
    if (!IsDestroyed()) co_await Close();
}

Task<> TipToastView::DoHide() {
    group->SetAlpha(1);
    tween::Fade(group, 0, FADE_OUT_SECONDS);
    co_await WaitRealtime(FADE_OUT_SECONDS);
}

}  // namespace hx

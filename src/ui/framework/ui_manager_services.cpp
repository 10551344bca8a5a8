/*
 * Builds the manager's ready-made displays, from toasts to the HP warning, on its general calls
 * for opening and closing views. Loading has the longest path: OpenLoading keeps the view,
 * OnSceneLoad feeds it the loader's progress, and HideLoading lets go of it once the scene is
 * loaded. The cut scene, night mask and warning are likewise held in members, which may be empty.
 */
#include "app/language/language_tools.h"
#include "app/scenes/scene_loader.h"
#include "config/language_template.h"
#include "engine/render/camera.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "ui/framework/dialogs/alert_dialog_view.h"
#include "ui/framework/dialogs/cut_scene_view.h"
#include "ui/framework/dialogs/dialog_view.h"
#include "ui/framework/dialogs/loading_view.h"
#include "ui/framework/dialogs/tip_toast_view.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/day_life_behaviour.h"
#include "ui/framework/widgets/hp_warning_behaviour.h"

namespace hx {
namespace {

// A step per frame and not per second: filling from 0 to 1 takes 34 frames at any frame rate.
constexpr float PROGRESS_PER_FRAME = 0.03f;
constexpr float SETTLE_AFTER_LOADING_SECONDS = 0.3f;

}  // namespace

void UIManager::ShowToast(std::string text, float duration) {
    // With the toast layer given as parent, Admit leaves queue and stack alone and lets the toast
    // show at once.
    CreateAndShowPanelAsync<TipToastView>(TipToastView::ToastData{std::move(text), duration},
                                          LayerRoot(UIPanel::PanelType::Toast));
}

void UIManager::ShowFormattedToast(std::string_view messageId, float duration,
                                   std::span<const FormatArgument> arguments) {
    const std::string text = LanguageTools::GetText(messageId);
    ShowToast(arguments.empty() ? text : FormatList(text, arguments), duration);
}

Task<> UIManager::ShowLoading() { return OpenLoading(LoadingView::LOCATION); }

Task<> UIManager::ShowEnterLoading() { return OpenLoading(LoadingView::ENTER_LOCATION); }

Task<> UIManager::OpenLoading(std::string_view location) {
    // The bar starts as a float because DoLerpToProgress reads the data back as one. The member is
    // set only when the view has been shown, so progress reported earlier is ignored.
    _loadingView = co_await CreateAndShowPanelAsync<LoadingView>(location, 0.f, nullptr);
}

Task<> UIManager::HideLoading() {
    if (!_loadingView) co_return;
    // Emptied before the wait, so a second call meanwhile returns at once instead of closing the
    // view twice.
    co_await std::exchange(_loadingView, nullptr)->Close();
    co_await Wait(SETTLE_AFTER_LOADING_SECONDS);
}

Task<> UIManager::OnSceneLoad(SceneState state, float progress) {
    switch (state) {
        case SceneState::Loading:
        case SceneState::Update:
        case SceneState::Instantiating:
            if (_loadingView) _loadingView->SetData(progress);
            break;
        case SceneState::LerpUpdate: co_await DoLerpToProgress(progress); break;
        case SceneState::Loaded:
            // Init's handler does not wait for this, so an earlier LerpUpdate may still be running
            // alongside.
            co_await DoLerpToProgress(progress);
            co_await HideLoading();
            break;
        default: break;
    }
}

/// Reads the bar anew each frame, so that two of these at once never pull it back and forth.
Task<> UIManager::DoLerpToProgress(float progress) {
    for (const Ref<UIElement> view = _loadingView; view;) {
        const std::shared_ptr<float> shown = view->Data().As<float>();
        if (!shown || *shown >= progress) co_return;
        // From 0.5 towards 0.55 the bar goes to 0.53 and 0.56 and stops, so it can overshoot by
        // less than one step. The loop also ends when the view is destroyed.
        view->SetData(*shown + PROGRESS_PER_FRAME);
        co_await NextFrame();
    }
}

void UIManager::ShowAlertDialog(DialogNotification notification, AlertCallback callback, std::string_view location) {
    // The copy of the notification has to be made here, before the original is moved into the view
    // model below.
    const auto answer = [notification, callback = std::move(callback)](int code) mutable {
        notification.DialogResult = code;
        if (callback) callback(notification);
    };
    CreateAndShowPanelAsync<AlertDialogView>(location.empty() ? AlertDialogView::LOCATION : location,
                                             AlertDialogView::ViewModel{std::move(notification), answer}, nullptr);
}

Task<> UIManager::ShowCutScene() {
    if (_cutSceneView) co_return co_await _cutSceneView->Show();
    _cutSceneView = co_await CreateAndShowPanelAsync<CutSceneView>();
}

/// The cover is let go of first: one that is asked for while this one opens must be a new one.
Task<> UIManager::CloseCutScene() { return CloseAsync(std::exchange(_cutSceneView, nullptr)); }

Task<Ref<DialogView>> UIManager::ShowOneDialog(std::string message, Ref<RectTransform> parent, bool autoKill,
                                               bool isLeft) {
    // The parent is both the dialog's body and its place in the hierarchy, so the dialog stays
    // outside queue and stack.
    DialogView::DialogData data{.Body = parent, .Message = std::move(message), .IsLeft = isLeft, .AutoKill = autoKill};
    return CreateAndShowPanelAsync<DialogView>(std::move(data), parent);
}

Task<Ref<DialogView>> UIManager::ShowOneDialogByKey(std::string_view multiLanguageKey, Ref<RectTransform> parent,
                                                    bool autoKill, bool isLeft, bool autoFit) {
    DialogView::DialogData data{.Body = parent,
                                .Message = LanguageTemplateManager::GetText(multiLanguageKey),
                                .IsLeft = isLeft,
                                .AutoKill = autoKill,
                                .AutoFit = autoFit};
    return CreateAndShowPanelAsync<DialogView>(std::move(data), parent);
}

void UIManager::ShowDayLife(Vec3 focus3DPosition) {
    if (!_dayLifeObj) {
        _dayLifeObj = CreateAndShowPanelSync<DayLifeBehaviour>(focus3DPosition);
        _dayLifeObj->GetTransform().SetAsFirstSibling();  // it darkens the scene, never a screen
    }
    _dayLifeObj->RefreshFocus();
}

void UIManager::PlayDayLifeFadeIn() {
    if (_dayLifeObj) _dayLifeObj->PlayFadeIn();
}

void UIManager::PlayDayLifeFadeOut() {
    if (_dayLifeObj) _dayLifeObj->PlayFadeOut();
}

Vec2 UIManager::GetNormalizedUVWith3DPosition(Vec3 position) {
    return Vec2(Camera::Main()->WorldToViewportPoint(position));
}

Vec2 UIManager::GetNormalizedPosition(Vec2 positionInScreen) const {
    const Vec2 size = GetCanvas().PixelRect().Size();
    // On a canvas of 1920 by 1080, (0, 0) gives (0.5, 0.5) and (-960, -540) gives (0, 0). Points
    // off the canvas are not clamped.
    return (positionInScreen + size / 2.f) / size;
}

void UIManager::ClearHpWarningObj() {
    // Has to come first, since it stops the animation through the reference dropped next.
    StopHpWarning();
    hpWarningObj = nullptr;
}

void UIManager::StartHpWarning() {
    if (hpWarningObj) hpWarningObj->DoAnimation();
}

void UIManager::StopHpWarning() {
    if (hpWarningObj) hpWarningObj->StopAnimation();
}

void UIManager::HideHpWarning() {
    StopHpWarning();
    if (hpWarningObj) hpWarningObj->Hide();
}

}  // namespace hx

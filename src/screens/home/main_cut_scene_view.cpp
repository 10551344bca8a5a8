/*
 * Plays a timeline and a random dialogue line for a fixed time, then hands the screen over to a
 * cover panel. PlayVm starts in OnShowStart and is not awaited there, so showing this view does
 * not wait for the scene to end. The cover is up before this view closes, and is closed last.
 */
#include "screens/home/main_cut_scene_view.h"

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/animation/timeline.h"
#include "engine/scene/waits.h"
#include "screens/home/hero_skin.h"
#include "ui/framework/dialogs/cut_scene_view.h"
#include "ui/framework/dialogs/ui_dialogue.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr float INTRO_SECONDS = 3.2f;

}  // namespace

REGISTER_COMPONENT(MainCutSceneView);

void MainCutSceneView::Describe(Fields& fields) { fields("dialogue", dialogue)("yang", yang); }

Task<> MainCutSceneView::DoInit() {
    uiDialogue = dialogue;
    uiDialogue->Init(dialogType(), DialogDefaultOffset);
    return {};
}

void MainCutSceneView::OnShowStart() {
    WearWeaponSkin(*yang);
    _people = GetComponent<Timeline>();
    _people->Play();
    PlayVm();
}

Task<> MainCutSceneView::DoShow() {
    uiDialogue->ShowByGroup(UIDialogue::RANDOM_GROUP);
    return {};
}

Task<> MainCutSceneView::PlayVm() {
    co_await Wait(INTRO_SECONDS);
    if (IsDestroyed()) co_return;
    const Ref<CutSceneView> cover = co_await UIManager::Instance().CreateAndShowPanelAsync<CutSceneView>();
    // From here on the task needs just the local `cover`, not the members of this view.
    co_await Close();
    co_await UIManager::Instance().CloseAsync(cover);
}

}  // namespace hx

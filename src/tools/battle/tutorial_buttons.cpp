/*
 * Gives developers buttons that switch the tutorial on or off and start its battle part. The
 * shared base registers the click, hides the button as it wakes and hides it again when the main
 * scene loads.
 */
#include "tools/battle/tutorial_buttons.h"

#include "app/base/game_define.h"
#include "engine/ui/text.h"
#include "tutorial/tutorial_manager.h"

namespace hx {

REGISTER_COMPONENT(TutorialSwitchButton);
REGISTER_COMPONENT(TutorialStartButton);

void TutorialDebugButton::Describe(Fields& fields) { fields.Action("OnClick", this, &TutorialDebugButton::OnClick); }

void TutorialDebugButton::Awake() {
    GetObject().SetActive(false);
    // The connection outlasts a single scene change, so a button shown during a battle is hidden
    // on each return to the main scene.
    SceneManager::Instance().sceneLoaded.Connect(*this, &TutorialDebugButton::OnSceneLoaded);
}

void TutorialDebugButton::OnSceneLoaded(Scene& scene) {
    if (scene.Name() == GameDefine::SCENE_NAME_MAIN) GetObject().SetActive(false);
}

void TutorialSwitchButton::Describe(Fields& fields) {
    // The base call registers the click action; without it the button would show its label but not
    // react.
    TutorialDebugButton::Describe(fields);
    fields("text", text);
}

void TutorialSwitchButton::OnClick() {
    TutorialManager::SwitchTutorialEnable();
    // The label is read back from the TutorialManager after the switch, so the button keeps no
    // state of its own that could drift.
    Refresh();
}

void TutorialSwitchButton::Refresh() const {
    text->SetText(TutorialManager::IsTutorialEnable() ? "引导：开" : "引导：关");
}

void TutorialStartButton::OnClick() { TutorialManager::Instance().OnEnterBattleScene(); }

}  // namespace hx

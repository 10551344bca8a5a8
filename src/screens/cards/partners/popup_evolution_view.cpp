/*
 * Plays the evolution on two timers that start with the popup. After 1 second Change performs it
 * and swaps the figure; after 1.5 seconds Finish either flies the figure to the card's model in
 * the lineup or, with no model in view, shows the label and lets a tap close the popup. Change
 * hides the model and Land shows it again, so the figure seems to turn into it. The flag canClose
 * holds back only the button, as Land closes the popup itself.
 */
#include "screens/cards/partners/popup_evolution_view.h"

#include "app/util/utils_screen.h"
#include "battle/data/ecs_helper.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "battle/scene/views/formation_view.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/animation/tween.h"
#include "engine/assets/prefab.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/cards/partners/evolution.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/ui_skeleton_avatar.h"

namespace hx {
namespace {

// Seconds from the opening; the template's clip is keyed to them.
constexpr float CHANGE_TIME = 1;
constexpr float FINISH_TIME = 1.5f;
// Added to FINISH_TIME, this puts the landing 1.65 seconds after the opening.
constexpr float FlyTotalTime = 0.15f;

}  // namespace

REGISTER_COMPONENT(PopupEvolutionView);

void PopupEvolutionView::Describe(Fields& fields) {
    fields("animator", animator)("avatar", avatar)("imageMask", imageMask)("effectTemplate", effectTemplate);
    fields("labelContinue", labelContinue)("btnClose", btnClose);
}

void PopupEvolutionView::OnSetData() {
    if (const auto evolution = Data().As<DataView>()) _evolution = *evolution;
    avatar->SetConfigId(_evolution.fromConfigId);
}

void PopupEvolutionView::OnInitStart() {
    btnClose->onClick.Connect(*this, [this] {
        if (canClose) Close();
    });
    widget::SetShown(labelContinue, false);
    Invoke(CHANGE_TIME, [this] { Change(); });
    Invoke(FINISH_TIME, [this] { Finish(); });
}

Ref<ActorTrigger> PopupEvolutionView::ModelInView() const {
    // A lineup tap during the formation's show can leave a card's popups open over a fight that has just begun;
    // the lineup is then gone, and the evolution ends as it does out of view.
    const Ref<FormationView> formation = UIManager::Instance().TryGet<FormationView>();
    if (!formation || formation->IsInShopView()) return nullptr;
    return BattleLineup::Current()->GetActorTrigger(_evolution.id);
}

void PopupEvolutionView::Change() {
    if (_evolution.onEvolutionAction) _evolution.onEvolutionAction();
    avatar->SetConfigId(_evolution.evolutionToConfigId);
    // Looked up only after the action, which may have given the lineup another model. The one
    // hidden here is then the one that stands there now, and that Land will show.
    const Ref<ActorTrigger> oldModel = ModelInView();
    PlayEvolutionSound();
    widget::SetShown(oldModel, false);
}

void PopupEvolutionView::Finish() {
    canClose = true;  // first, so that a failure below cannot leave the screen covered for good
    const Ref<ActorTrigger> model = ModelInView();
    if (!model) return widget::SetShown(labelContinue, true);
    // Bars taps again during the flight, which would otherwise be cut short; its end closes the
    // popup without the button.
    canClose = false;
    FlyTo(model);
}

void PopupEvolutionView::FlyTo(const Ref<ActorTrigger>& model) {
    Vec2 position{0};
    Vec3 scale{1};
    Utils::GetSkeletonPosAndScaleInUI(*model->GetComponentInChildren<SkeletonAnimation>(true), *Camera::Main(),
                                      UIManager::Instance().GetCanvas(), position, scale);
    // The tween scales the avatar, but the figure inside has a scale of its own, which must be
    // divided out. For a target of 0.5 and a figure at 0.25 the avatar goes to 2, and 2 times 0.25
    // is 0.5.
    const float figureScale = avatar->skeletonGraphic->GetTransform().LocalScale().x;
    Sequence(*this)
        .Append(tween::AnchoredMove(RectOf(avatar->GetObject()), position, FlyTotalTime))
        .Join(tween::Scale(avatar->GetTransform(), Vec3(Vec2(scale) / figureScale, 1), FlyTotalTime))
        .Join(tween::Tint(imageMask, COLOR_CLEAR, FlyTotalTime))
        .SetEase(Ease::InCirc)
        .OnComplete([this, model] { Land(model); });
}

void PopupEvolutionView::Land(const Ref<ActorTrigger>& model) {
    // The model may have gone during the flight; the popup then closes without the effect.
    if (model) {
        model->GetObject().SetActive(true);
        Transform& effect = effectTemplate->Instantiate()->GetTransform();
        effect.SetPosition(model->GetTransform().Position());
        effect.SetRotation(ECSHelper::GetStandardLaydownQuaternion());
    }
    Close();
}

}  // namespace hx

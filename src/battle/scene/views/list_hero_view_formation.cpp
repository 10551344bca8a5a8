/*
 * Fills the small card of a partner and reports taps on it. New data arrives in OnSetData, which
 * lets the base class draw the shared part and complete the view model before the relic hint,
 * lineup mark, health and evolution marks are set from it. A tap goes through OnClickSelected to
 * the command that the view model carries.
 */
#include "battle/scene/views/list_hero_view_formation.h"

#include "config/battle/role_template.h"
#include "config/collection/item_template.h"
#include "engine/animation/tween_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "player/me.h"
#include "tutorial/tutorial_flow.h"
#include "tutorial/tutorial_manager.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

bool IsLearningToDrag() {
    if (!TutorialManager::IsTutorialEnable()) return false;
    const auto& flow = TutorialManager::Instance().tutorialFlow;
    return flow && flow->IsDoingStep(TutorialStep::DragFriendIntoBattle);
}

}  // namespace

REGISTER_COMPONENT(ListHeroViewFormation);

// Only the yes or no is used here; the two out arguments are required by the call and dropped.
bool ListHeroViewFormation::ViewModel::IsCanEvolution() const {
    int evolutionType = 0;
    int evolutionCondition = 0;
    return Me::Instance().IsCardCanEvolution(Card(), Template, evolutionType, evolutionCondition);
}

void ListHeroViewFormation::Describe(Fields& fields) {
    HeroCardCell::Describe(fields);
    fields("objRelic", objRelic)("iconRelic", iconRelic)("objUp", objUp)("objHighLight", objHighLight);
    fields("cgLineup", cgLineup)("sliderHp", sliderHp);
}

void ListHeroViewFormation::Awake() {
    if (btnCard) btnCard->onClick.Connect(*this, &ListHeroViewFormation::OnClickSelected);
}

int64_t ListHeroViewFormation::ID() const {
    const auto model = Data().As<ViewModel>();
    return model ? model->Id : 0;
}

void ListHeroViewFormation::SyncAnimation() const {
    if (!objUp) return;
    const GameObject& marks = objUp->GetTransform().Parent()->GetObject();
    // The search starts at the parent of objUp, so tweens on its siblings restart as well.
    for (const Ref<TweenAnimation>& animation : marks.GetComponentsInChildren<TweenAnimation>()) animation->Restart();
}

void ListHeroViewFormation::OnSetData() {
    const auto model = Data().As<ViewModel>();
    // DrawCard must run first, because it sets the Template and IsLineup that are read below.
    if (!model || !DrawCard(*model)) return;
    const CardPtr card = model->Card();
    DrawNeededRelic(*model->Template, card);
    // A role without a card ends here, so its lineup mark, health bar and evolution marks keep
    // their state.
    if (!card) return;

    widget::SetPresent(cgLineup, model->IsLineup);
    if (sliderHp) sliderHp->SetValue(card->maxHp > 0 ? static_cast<float>(card->currentHp / card->maxHp) : 0);
    const bool canEvolve = model->IsCanEvolution();
    widget::SetShown(objUp, canEvolve);
    widget::SetShown(objHighLight, canEvolve);
    DrawRelics(*card, nullptr, 0);
}

void ListHeroViewFormation::DrawNeededRelic(const RoleTemplateExt& role, const CardPtr& card) const {
    // Hidden first, so that a cell reused for another role does not keep the old hint when the
    // next line returns.
    widget::SetShown(objRelic, false);
    if (!iconRelic || role.EvolutionNeeds.empty() || role.EvolutionNeeds.front() != Me::EVOLUTION_SUPER) return;
    // The first entry of EvolutionNeeds names the kind of need and the second the relic. With a
    // second entry of 301, the hint shows until one of the card's items has configId 301; a role
    // without a card always shows it.
    const int relicId = At(role.EvolutionNeeds, 1);
    iconRelic->SetLocation(ItemTemplateManager::Instance().Require(relicId).IconPath);
    widget::SetShown(objRelic,
                     !card || std::ranges::count(card->cardItems->Items(), relicId, &ItemInfo::configId) == 0);
}

void ListHeroViewFormation::OnClickSelected() const {
    const auto model = Data().As<ViewModel>();
    // A tap during a drag, on an empty slot or during the tutorial's drag step is dropped, so it
    // cannot select the card.
    if (!model || model->IsDragging || model->IsEmptySlot || IsLearningToDrag()) return;
    if (model->CmdSelected) model->CmdSelected(model);
}

}  // namespace hx

/*
 * Keeps a lineup model's info bar in step with its card and its place on screen. Setting the data
 * subscribes to the view model's signals and to the card's item collection; these then drive the
 * life slider, the two markers, the relic slots and the bar's position. IsVisible in the view
 * model is the shared switch: the checks below write it, and its change event sets the alpha and
 * places the bar. A hover can show a hidden bar for a while and puts it back afterwards.
 */
#include "battle/scene/views/formation_actor_info_view.h"

#include <algorithm>

#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/scene/views/list_item_view.h"
#include "config/battle/role_template.h"
#include "config/collection/item_template.h"
#include "engine/animation/tween_animation.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"
#include "player/me.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

/// The bar grows with the models, whose art has this many pixels to a unit, but stays legible on a large grid.
constexpr float ART_PIXELS_PER_UNIT = 100;
constexpr float EXTRA_SCALE = 0.25f;

const RoleTemplateExt& RoleOf(const CardInfo& card) { return RoleTemplateManager::Instance().Require(card.configId); }

// The item may be null, which makes an empty slot.
auto SlotFor(ItemPtr item) { return std::make_shared<ListItemView::ViewModel>(nullptr, std::move(item)); }

/// The bars are their parent's first children; the last of them is drawn over the others.
int LastBarIndex(const Transform& parent) {
    // With three bars among the children the result is 2, the sibling index that puts a bar last
    // among them.
    const auto isBar = [](const auto& child) {
        return static_cast<bool>(child->template GetComponent<FormationActorInfoView>());
    };
    return static_cast<int>(std::ranges::count_if(parent.ChildObjects(), isBar)) - 1;
}

}  // namespace

REGISTER_COMPONENT(FormationActorInfoView);

void FormationActorInfoView::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("canvasGroup", canvasGroup)("listItemListView", listItemListView)("sliderLife", sliderLife);
    fields("objUp", objUp)("objRelic", objRelic)("iconRelic", iconRelic)("overhead", overhead);
    fields("cgHoverRelicItemsContainer", cgHoverRelicItemsContainer)("hoverRelicItems", hoverRelicItems);
    fields("showPanel", showPanel);
}

// Zero scale keeps the panel out of sight until a hover plays its animation.
void FormationActorInfoView::Awake() { showPanel->GetTransform().SetLocalScale(VEC_ZERO); }

void FormationActorInfoView::OnSetData() {
    const std::shared_ptr<ViewModel> viewModel = GetViewModel();
    if (!viewModel) return;
    // Drops the connections to the previous view model and card first; otherwise setting data
    // again would leave the bar reacting to both.
    Destroyed();
    _subscriptions.push_back(viewModel->CmdClose.Connect([this] { Close(); }));
    _subscriptions.push_back(viewModel->CmdRefresh.Connect([this](bool checks) { OnRefresh(checks); }));
    _subscriptions.push_back(viewModel->CmdHover.Connect([this](bool isHover) { OnHover(isHover); }));
    _subscriptions.push_back(viewModel->Position.ValueChanged.Connect([this] { OnUpdatePosition(); }));
    _subscriptions.push_back(viewModel->IsVisible.ValueChanged.Connect([this] { OnVisibleChanged(); }));
    InitViewModel(*viewModel);
    OnVisibleChanged();
}

void FormationActorInfoView::InitViewModel(ViewModel& viewModel) {
    listItemListView->SetItems(std::make_shared<ListItemListView::List>());
    // Without a positive id there is no card to look up, so the list stays empty and no marker is
    // checked here.
    if (viewModel.Id <= 0) return;
    _card = Me::Instance().GetCard(viewModel.Id, Me::GetCardType(viewModel.Id), true);
    viewModel.Offset = static_cast<float>(RoleOf(*_card).HpOffset + RoleOf(*_card).ColliderOffset);

    // Cleared before this bar connects, because clearing afterwards would take its own handler
    // away too.
    _card->cardItems->ClearCollectionChangedEvent();
    _subscriptions.push_back(
        _card->cardItems->CollectionChanged.Connect([this](const CollectionChange<ItemPtr>& change) {
            using enum NotifyCollectionChangedAction;
            if (change.Action == Add || change.Action == Remove) SetRelicView();
        }));
    OnRefresh(true);
    if (objRelic->IsActiveSelf()) viewModel.IsVisible.ForceValue(true);
}

void FormationActorInfoView::OnRefresh(bool checkCanEvolution) {
    if (!checkCanEvolution) {
        for (const auto& animation : objUp->GetComponents<TweenAnimation>()) animation->Restart();
    } else if (_card) {
        ShowLife(*GetViewModel());
        IsCanEvolution(*GetViewModel());
        IsNeedRelic();
    }
}

void FormationActorInfoView::ShowLife(ViewModel& viewModel) const {
    // A card with no maximum gives an empty bar instead of a division by zero; 30 of 120 HP gives
    // 0.25.
    sliderLife->SetValue(_card->maxHp > 0 ? static_cast<float>(_card->currentHp / _card->maxHp) : 0);
    if (sliderLife->Value() <= 0) viewModel.StatusEnum = CardStatusEnum::ResidualBlood;
}

void FormationActorInfoView::IsCanEvolution(ViewModel& viewModel) const {
    int evolutionType = 0;
    int condition = 0;
    const bool canEvolve = Me::Instance().IsCardCanEvolution(_card, &RoleOf(*_card), evolutionType, condition);
    objUp->SetActive(canEvolve);
    // Being able to evolve is enough to show the bar, but the opposite does not hide it here,
    // since relics may still be a reason to show it. SetRelicView weighs the reasons together.
    if (canEvolve) viewModel.IsVisible.ForceValue(true);
}

void FormationActorInfoView::IsNeedRelic() {
    const std::vector<int>& needs = RoleOf(*_card).EvolutionNeeds;
    const bool needsRelic = !needs.empty() && needs.front() == Me::EVOLUTION_SUPER;
    objRelic->SetActive(needsRelic);
    if (!needsRelic) return;
    // For this kind of evolution the second need is the config id of a relic. The marker goes on
    // first, and the loop below takes it off again if the card already wears that relic.
    _evolutionNeedRelicId = At(needs, 1);
    iconRelic->SetLocation(ItemTemplateManager::Instance().Require(_evolutionNeedRelicId).IconPath);
    for (const ItemPtr& item : *_card->cardItems) HaveRelic(*item);
}

void FormationActorInfoView::HaveRelic(const ItemInfo& item) const {
    if (item.configId == _evolutionNeedRelicId) objRelic->SetActive(false);
}

void FormationActorInfoView::SetRelicView() {
    const std::shared_ptr<ViewModel> viewModel = GetViewModel();
    if (!viewModel) return;
    const std::vector<ItemPtr> worn = _card ? Snapshot(*_card->cardItems) : std::vector<ItemPtr>();
    listItemListView->Items()->Clear();
    for (const ItemPtr& item : worn) {
        listItemListView->Items()->Add(SlotFor(item));
        HaveRelic(*item);
    }
    for (size_t index = 0; index < hoverRelicItems.size(); ++index) {
        // Slots beyond the worn relics are filled with an empty item, so a relic that was taken
        // off does not linger: with two worn and three slots, the third is emptied.
        hoverRelicItems[index]->SetData(SlotFor(index < worn.size() ? worn[index] : nullptr));
    }
    // Life alone is no reason to show the bar; a marker or a worn relic is.
    viewModel->IsVisible.ForceValue(objUp->IsActiveSelf() || objRelic->IsActiveSelf() || !worn.empty());
}

void FormationActorInfoView::OnVisibleChanged() {
    canvasGroup->SetAlpha(GetViewModel()->IsVisible.Value() ? 1 : 0);
    // Moves are ignored while the bar is hidden, so it has to catch up with the model when it is
    // shown.
    OnUpdatePosition();
}

void FormationActorInfoView::OnUpdatePosition() {
    const ViewModel& viewModel = *GetViewModel();
    const Ref<BattleStageCamera> stage = BattleStageCamera::Current();
    if (!viewModel.IsVisible.Value() || !stage) return;
    const Camera& camera = *stage->CameraRig()->camera;
    RectTransform& bar = *RectOf(GetObject());

    // An orthographic camera shows twice its size in world units over the screen's height, so a
    // height of 1000 and a size of 5 give 100 pixels to a unit, and a scale of 1.25.
    const float pixelsPerUnit = static_cast<float>(VirtualScreen::Size().y) / (2 * camera.orthographicSize);
    const float scale = pixelsPerUnit / ART_PIXELS_PER_UNIT + EXTRA_SCALE;
    const Vec2 screenPoint(camera.WorldToScreenPoint(viewModel.Position.Value()));
    bar.SetLocalScale({scale, scale, 1});
    bar.SetLocalPosition(Vec3(bar.ParentRect()->ScreenToLocalPoint(screenPoint), 0));
    // The offset is divided by the scale because the bar's own scale multiplies it again: a height
    // of 2 units at 100 pixels each becomes 160 here and 200 once scaled by 1.25.
    overhead->SetAnchoredPosition({0, viewModel.Offset * pixelsPerUnit / scale});
}

void FormationActorInfoView::OnHover(bool isHover) {
    ViewModel& viewModel = *GetViewModel();
    const bool isOpen = cgHoverRelicItemsContainer->Alpha() >= 1;
    // A repeated signal must stop here. A second hover would find the bar already visible and
    // overwrite _prevInvisible, and the bar would then stay shown after the hover ends.
    if (viewModel.IsPlayerActor || isHover == isOpen) return;
    cgHoverRelicItemsContainer->SetAlpha(isHover ? 1 : 0);
    cgHoverRelicItemsContainer->SetBlocksRaycasts(isHover);

    if (isHover) {
        GetTransform().SetSiblingIndex(LastBarIndex(*GetTransform().Parent()));
        showPanel->PlayForward();
        // Read before the next line makes the bar visible, so that the end of the hover knows
        // whether to hide it again.
        _prevInvisible = !viewModel.IsVisible.Value();
        viewModel.IsVisible.SetValue(true);
    } else {
        showPanel->Rewind();
        if (std::exchange(_prevInvisible, false)) viewModel.IsVisible.ForceValue(false);
    }
}

}  // namespace hx

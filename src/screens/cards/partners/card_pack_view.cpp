/*
 * Runs the strip of partners around a `CardRoster`, which owns the entries and signals when they
 * are sorted or changed. Those signals refresh the team count and the evolution arrows here, while
 * scrolling refreshes the arrows by way of `OnScrollPositionChanged` and `Update`. Binding copies
 * the host's options, whose callbacks later report dead cards and changes made in the details
 * popup. The revive path runs from the search for dead cards through the popup to `OnRevive`,
 * which ends in a new sort.
 */
#include "screens/cards/partners/card_pack_view.h"

#include "app/base/logging/log_manager.h"
#include "app/events/battle_events.h"
#include "app/language/language_tools.h"
#include "app/util/extension_math.h"
#include "app/util/extension_text.h"
#include "app/util/utils_screen.h"
#include "battle/data/battle_stage.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "config/constant_template.h"
#include "engine/animation/tween_animation.h"
#include "engine/render/camera.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "screens/home/popups/popup_revive_view.h"
#include "ui/framework/binding/binding_adapter.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<CardPackView>();

constexpr std::string_view DETAILS_CATCHER = "BlockDetail";
/// Pixels a second, below which the strip counts as resting.
constexpr float RESTING_SPEED = 20;
constexpr float ARROW_DELAY = 0.5f;

bool IsDead(const CardPtr& card) { return card->currentHp <= 0; }

}  // namespace

REGISTER_COMPONENT(CardPackView);

void CardPackView::Describe(Fields& fields) {
    fields("listHeroCardsView", listHeroCardsView)("txtTeamCount", txtTeamCount);
    fields("aniLeftArrow", aniLeftArrow)("aniRightArrow", aniRightArrow);
}

void CardPackView::Awake() {
    // Sorting moves cards between the visible part and the ends, so both arrows have to be worked
    // out again.
    _roster.sorted.Connect(*this, [this] { CalculateCardsOutOfViewContainsEvolutionCard(Sides::Both); });
    _roster.cardChanged.Connect(*this, &CardPackView::StatisticsTeamLineup);
    _roster.detailsReturned.Connect(*this, &CardPackView::OnPopupReturn);
    listHeroCardsView->scrollPositionChanged.Connect(*this, &CardPackView::OnScrollPositionChanged);
    // The strip is also used where no battle stage exists; there the host alone asks for a sort.
    if (const Ref<BattleStage>& stage = BattleStage::Current()) {
        stage->Subscribe<UINoticeEvent>(this, [this](UINoticeEvent notice) {
            if (notice.NoticeEventType == UINoticeEventType::OnCardSort) OnCardsSort();
        });
    }
}

void CardPackView::UnBindCardInfoChange() {
    _roster.Unbind();
    listHeroCardsView->scrollPositionChanged.Disconnect(*this);
    if (const Ref<BattleStage>& stage = BattleStage::Current()) stage->UnSubscript<UINoticeEvent>(this);
}

void CardPackView::OnSetData() {
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    // A copy, because the callbacks in it are used long after binding.
    _options = *model;
    _roster.Bind(*listHeroCardsView, _options.IsEnableItemDrag);
    StatisticsTeamLineup();
    if (_options.IsCalculateRevive) CalculateCardsContainsDead(false);
}

void CardPackView::StatisticsTeamLineup() const {
    Me& me = Me::Instance();
    const CardPtr hero = me.GetPlayerHero();
    // The hero sits in the lineup but is no partner. Four seats with the hero among them count as
    // 3, and without a hero each seat counts.
    const auto isPartner = [&hero](const LineupCardPtr& seat) { return !hero || seat->id != hero->id; };
    const auto count = std::ranges::count_if(me.GetCurrentLineup()->cards->Items(), isPartner);
    const int most = ConstantTemplateManager::Template().MaxBattlePartners;
    Extension::SetTextValue(txtTeamCount,
                            LanguageTools::GetText("ui_label_lineup_team_count", {ToText(count), ToText(most)}));
    if (const Ref<BattleLineup> lineup = BattleLineup::Current()) {
        lineup->SetFormationTeamCountText(Format("{0}/{1}", count, most));
        // The first flag is true while there is room for another partner: 3 of 4 gives true, 4 of
        // 4 gives false.
        lineup->SetFormationTeamCountTextEffect(count < most, true);
    }
}

/// Keeps the count over the lineup, where the scene has an anchor for it.
void CardPackView::OnSyncTitlePosition() const {
    const Ref<BattleLineup> lineup = BattleLineup::Current();
    const std::optional<Vec3> anchor = lineup ? lineup->FormationTitleAnchor() : std::nullopt;
    if (!anchor || !txtTeamCount) return;
    const Camera& camera = *BattleStageCamera::Current()->CameraRig()->camera;
    // The anchor is levelled in the camera's own space, then turned back into a world point on the
    // next line, because that is what `WorldToScreenPoint` takes.
    const Vec3 levelWithCamera = Extension::Y0(camera.GetTransform().InverseTransformPoint(*anchor));
    const Vec3 onScreen = camera.WorldToScreenPoint(camera.GetTransform().TransformPoint(levelWithCamera));
    const Ref<RectTransform> canvas = RectOf(GetComponentInParent<Canvas>()->GetObject());
    RectOf(txtTeamCount->GetObject())->SetAnchoredPosition(canvas->ScreenToLocalPoint(Vec2(onScreen)));
}

void CardPackView::OnPopupReturn() {
    // Without the flag, closing the details popup just reports to the host and does not open the
    // revive popup on top.
    CalculateCardsContainsDead(false);
    if (_options.OnRefreshEvent) _options.OnRefreshEvent();
}

Task<> CardPackView::CalculateCardsContainsDead(bool isPopupAuto) {
    // Looks through the player's whole collection, not just the lineup. The host is told the
    // result before any popup opens, and is also told when nobody is dead.
    const bool hasDead = std::ranges::any_of(Me::Instance().Player->cards->Items(), IsDead);
    if (_options.OnCallback) _options.OnCallback(hasDead);
    if (!hasDead || !isPopupAuto) co_return;
    // The popup can outlive this view, so the callback holds a `Ref` and checks it instead of
    // keeping a bare `this`.
    const std::function<void(bool)> onReturn = [self = Ref<CardPackView>(this)](bool isRevive) {
        if (self) self->OnRevivePopupReturn(isRevive);
    };
    co_await UIManager::Instance().CreateAndShowPanelAsync<PopupReviveView>(onReturn);
}

void CardPackView::OnRevivePopupReturn(bool isRevive) {
    if (LOG.IsInfoEnabled()) LOG.InfoFormat("[Revive].CardPackView::OnRevivePopupReturn: {0}", isRevive);
    if (isRevive) OnRevive();
}

void CardPackView::OnRevive() {
    // Walks a copy, so that a change to the player's list during a revival cannot upset the loop.
    for (const CardPtr& card : Snapshot(*Me::Instance().Player->cards)) {
        if (IsDead(card)) Me::Instance().ReviveCard(card);
    }
    OnCardsSort();
}

void CardPackView::OnPointerDown(const PointerEventData& event) {
    for (const RaycastResult& hit : EventSystem::Instance().RaycastAll(event.position)) {
        // The match is by object name, so renaming the catcher in the scene would stop the details
        // from closing. The first match gets the click, and a press with no catcher beneath does
        // nothing.
        if (hit.gameObject->name != DETAILS_CATCHER) continue;
        SendPointerEvent(*hit.gameObject, PointerEvent::Click, event);
        return;
    }
}

void CardPackView::Update() {
    // Scroll events during a drag return early, so the end of the touch is where the arrows catch
    // up.
    if (_isScrolling && Utils::IsTouchEnd()) {
        _isScrolling = false;
        CalculateCardsOutOfViewContainsEvolutionCard(Sides::Both);
    }
    _roster.Update();
}

Task<> CardPackView::OnScrollPositionChanged(double position) {
    _isScrolling = true;
    // Speed counts in either direction: at -35 pixels a second the strip is still moving, and a
    // later event or the end of the touch does the work.
    if (listHeroCardsView->IsDragging() || std::abs(listHeroCardsView->Velocity().x) > RESTING_SPEED) co_return;
    Sides sides = Sides::Both;
    if (position >= 1 || position <= 0) {
        // At position 1 the strip is at its right end, so just the left side can hide cards. The
        // right arrow stops at once instead of after the delay; position 0 mirrors this.
        sides = position >= 1 ? Sides::LeftOnly : Sides::RightOnly;
        if (const Ref<TweenAnimation>& atEnd = position >= 1 ? aniRightArrow : aniLeftArrow) atEnd->Rewind();
    }
    co_await Wait(ARROW_DELAY);
    // The view may have been destroyed during the wait, and its widgets must not be touched then.
    if (!IsDestroyed()) CalculateCardsOutOfViewContainsEvolutionCard(sides);
}

/// The last cell counts as out of view, since it is usually cut off, unless the strip holds all its cards.
void CardPackView::CalculateCardsOutOfViewContainsEvolutionCard(Sides sides) const {
    const auto& cells = listHeroCardsView->VisibleItems();
    if (!aniLeftArrow || !aniRightArrow || cells.empty()) return;
    // Both arrows go back to rest first, so an arrow whose side is skipped or has nothing to
    // evolve stays still.
    aniLeftArrow->Rewind();
    aniRightArrow->Rewind();

    const auto& entries = _roster.Entries();
    const auto canEvolve = [](const CardRoster::Entry& entry) { return entry->IsCanEvolution(); };
    const auto firstShown = entries.begin() + cells.front()->itemIndex;
    const auto lastShown = entries.begin() + cells.back()->itemIndex;
    const bool scrolls = listHeroCardsView->Content().Size().x > listHeroCardsView->Viewport().Size().x;
    // With cells 2 to 6 of ten cards on show, the right side checks entries 6 to 9 and the left
    // side checks 0 and 1. The first visible cell counts as seen.
    if (scrolls && sides != Sides::LeftOnly && std::any_of(lastShown, entries.end(), canEvolve)) aniRightArrow->Play();
    if (sides != Sides::RightOnly && std::any_of(entries.begin(), firstShown, canEvolve)) aniLeftArrow->Play();
}

}  // namespace hx

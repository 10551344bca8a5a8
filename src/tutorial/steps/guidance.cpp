/*
 * Puts short shared calls over the tutorial manager, the main camera, the language texts and event
 * reporting, and tests whether the lineup is clear of other screens. It holds no state of its own;
 * that lives in the singletons it calls. Fetching the overlay also shows it, so the drawing
 * helpers bring it up by themselves, and a step that is done must hide it.
 */
#include "tutorial/steps/guidance.h"

#include <algorithm>

#include "app/host/sdk_wrapper.h"
#include "app/language/language_tools.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/battle_lineup.h"
#include "battle/scene/views/formation_view.h"
#include "engine/render/camera.h"
#include "screens/home/encounters/event_explore_view.h"
#include "screens/home/encounters/event_rest_view.h"
#include "screens/home/encounters/event_shop_view.h"
#include "screens/home/popups/popup_revive_view.h"
#include "ui/framework/ui_manager.h"

namespace hx::guidance {

TutorialView& Overlay() { return TutorialManager::Instance().GetAndShowTutorialView(); }

void HideOverlay() { TutorialManager::Instance().HideTutorialView(); }

Ref<RectTransform> Widget(std::string_view key) { return TutorialManager::Instance().GetWidget(key); }

Ref<RectTransform> ActiveWidget(std::string_view key) {
    const Ref<RectTransform> widget = Widget(key);
    // Parents are not looked at, so a widget that is switched on inside a hidden panel is still
    // returned. FirstCellOf is stricter and tests the whole hierarchy.
    return widget && widget->GetObject().IsActiveSelf() ? widget : nullptr;
}

Vec2 ScreenPointOf(Vec3 worldPosition) { return Vec2(Camera::Main()->WorldToScreenPoint(worldPosition)); }

void Say(std::string_view textKey, Vec2 position) { Overlay().ShowDialog(LanguageTools::GetText(textKey), position); }

void AskForTap(const RectTransform& widget, std::string_view textKey, Vec2 textOffset) {
    TutorialView& overlay = Overlay();
    const Vec2 center = TutorialView::CenterOf(widget);
    overlay.SetMaskInput(true);
    overlay.MaskRectTransform(widget, true);
    overlay.ShowClick(center);
    // The offset counts from the widget's centre: (400, 300) with an offset of (0, 250) puts the
    // text at (400, 550).
    Say(textKey, center + textOffset);
}

void Report(const std::string& eventName) { SdkWrapper::Instance().ReportEvent(eventName); }

bool IsLineupInView() {
    const Ref<BattleLineup> lineup = BattleLineup::Current();
    const UIManager& ui = UIManager::Instance();
    const Ref<FormationView> formation = ui.TryGet<FormationView>();
    // Rejects missing objects first, so the lineup can be used freely below.
    if (!lineup || !lineup->IsFormationReady() || !formation || formation->IsInShopView()) return false;
    // The developer's tools open encounter screens straight over the lineup.
    if (ui.TryGet<EventShopView>(EventShopView::LocationOf("EventRecruit")) || ui.TryGet<EventRestView>() ||
        ui.TryGet<EventExploreView>())
        return false;

    // The info bars load last. A lesson that does not need them would otherwise jump the queue.
    const auto hasInfoBar = [](const Ref<ActorTrigger>& model) { return model && model->ActorInfo; };
    // An empty lineup passes this test, while a single model without its info holds back each
    // lesson that asks.
    return std::ranges::all_of(lineup->GetTeammatesList(), hasInfoBar) && !ui.TryGet<PopupReviveView>();
}

}  // namespace hx::guidance

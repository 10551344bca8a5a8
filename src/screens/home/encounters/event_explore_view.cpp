/*
 * Shows the day's question, takes one answer, may charge for it, and hands out what its drop pool
 * yields. StageManager keeps the state that outlasts the view: whether the event was entered, the
 * seed behind the question, and whether it is finished. A click goes through OnAnswerItemClick,
 * and on to GiveDrop if the answer has a pool; then the event is marked finished, and opening the
 * view again shows the closing text. FinishCallBack is called only on the GiveDrop path,
 * CloseCallBack after the view has closed.
 */
#include "screens/home/encounters/event_explore_view.h"

#include "app/language/language_tools.h"
#include "battle/base/fixed_random.h"
#include "battle/scene/views/list_item_view.h"
#include "config/journey/explore_event_template.h"
#include "engine/scene/random.h"
#include "engine/scene/waits.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "player/stage_manager.h"
#include "screens/home/encounters/event_explore_answer_item.h"
#include "screens/home/encounters/host_line.h"
#include "screens/home/popups/gift_cells.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/property_resource_view.h"

namespace hx {
namespace {

constexpr float SECONDS_BETWEEN_ITEMS = 0.1f;
constexpr float HEIGHT_WITHOUT_ITEMS = 534;

/// The same all day. Null once it has been answered, and for an empty group.
const ExploreEventTemplateExt* TodaysQuestion(int group) {
    StageManager& journey = StageManager::Instance();
    const auto questions = ExploreEventTemplateManager::Instance().GetByGroup(group);
    if (journey.CurEventIsFinished || questions.empty()) return nullptr;
    if (!std::exchange(journey.CurEventIsEntered, true)) {
        // Runs on the first visit only, since the exchange returns the old flag while setting it.
        // Later visits reuse the stored seed.
        journey.CurEventSeedProgress = FixedRandom::GetNewRandom().GetProgress();
    }
    // A new generator started from the stored seed gives the same first number each time, so
    // reopening the view picks the same question as long as the group keeps its size.
    return At(questions, FixedRandom(journey.CurEventSeedProgress).Next(0, static_cast<int>(questions.size())));
}

std::string TextOrNothing(const std::string& key) { return key.empty() ? "" : LanguageTools::GetText(key); }

}  // namespace

REGISTER_COMPONENT(EventExploreView);

void EventExploreView::Describe(Fields& fields) {
    WindowPopup::Describe(fields);
    fields("propertyResourceCurrencyView", propertyResourceCurrencyView);
    fields("answersParent", answersParent)("answerTemplate", answerTemplate);
    fields("txtSpeak", _txtSpeak)("txtEventTitle", _txtEventTitle)("txtEventDescription", _txtEventDescription);
    fields("dropItmePanel", dropItmePanel)("listDropItemRoot", listDropItemRoot);
    fields("listDropItemTemplate", listDropItemTemplate)("rtInnerBg", rtInnerBg);
    fields("btnMask", btnMask)("btnClose", btnClose);
}

const EventExploreView::ViewModel& EventExploreView::Model() const {
    const auto model = Data().As<ViewModel>();
    // The model is read only through this method, so opening the view without one fails here with
    // a clear message.
    if (!model) throw Error("EventExploreView was opened without its view model");
    return *model;
}

void EventExploreView::OnInitStart() {
    propertyResourceCurrencyView->Init();
    ShowHostLine(*_txtSpeak, Model().Speak);
    if (const ExploreEventTemplateExt* question = TodaysQuestion(Model().Group)) {
        SetExploreEvent(*question);
    } else {
        _txtEventTitle->SetText(LanguageTools::GetText("exploreEvent_Finished_Title"));
        _txtEventDescription->SetText(LanguageTools::GetText("exploreEvent_Finished_Content"));
    }
    btnMask->onClick.Connect(*this, &EventExploreView::OnCloseClick);
    btnClose->onClick.Connect(*this, &EventExploreView::OnCloseClick);
}

void EventExploreView::OnCleanUp() { propertyResourceCurrencyView->CleanUp(); }

void EventExploreView::SetExploreEvent(const ExploreEventTemplateExt& question) {
    _txtEventTitle->SetText(question.TitleText());
    _txtEventDescription->SetText(question.ContentText());
    // Hidden until an answer has produced items.
    dropItmePanel->SetActive(false);
    for (const ItemData& answer : ItemData::AllOf(question)) AddAnswer(answer);
}

void EventExploreView::AddAnswer(const ItemData& answer) {
    const Ref<GameObject> button = answerTemplate->Clone(answersParent);
    // A clone starts with the template's active state, so it is switched on explicitly.
    button->SetActive(true);
    button->GetComponent<EventExploreAnswerItem>()->SetData(
        answer.Label(), answer.CanPay(), answer,
        [this](const EventExploreAnswerItem& item) { OnAnswerItemClick(item); });
}

void EventExploreView::OnAnswerItemClick(const EventExploreAnswerItem& item) {
    // The flag is set at the end of the first accepted answer, so a further click can neither
    // charge nor give anything.
    if (StageManager::Instance().CurEventIsFinished) return;
    // Affordability was worked out when the button was filled. A refused answer leaves the
    // question open, and the player can choose another.
    if (!item.hasEnoughResource) return UIManager::Instance().ShowToastLocalize("exploreEvent_Select_Fail_Resource");

    const ItemData& answer = item.itemData;
    // The draw runs from 0 to one below `CERTAIN`, so a `costProb` of `CERTAIN` always charges and
    // one of 0 never does.
    if (Random::Range(0, FixedRandom::CERTAIN) < answer.costProb) answer.Charge();
    if (answer.dropPoolId != 0) {
        GiveDrop(answer);
    } else {
        _txtEventDescription->SetText(TextOrNothing(answer.nullResultText));
    }

    // Has to come after GiveDrop, which adds the cells counted here.
    const bool hasItems = listDropItemRoot->ChildCount() > 0;
    if (!hasItems && rtInnerBg) rtInnerBg->SetSize(VERTICAL, HEIGHT_WITHOUT_ITEMS);
    dropItmePanel->SetActive(hasItems);
    answersParent->GetObject().SetActive(false);
    // Set last, so FinishCallBack, if it was called, ran while the flag was still unset.
    StageManager::Instance().CurEventIsFinished = true;
}

void EventExploreView::GiveDrop(const ItemData& answer) {
    const std::vector<DropItemData> gifts = RollGifts(answer.dropPoolId);
    // A pool can yield nothing, and then the text is the same as for an answer without a pool.
    _txtEventDescription->SetText(TextOrNothing(gifts.empty() ? answer.nullResultText : answer.resultText));
    for (const DropItemData& gift : gifts) {
        AddHiddenGiftCell(*listDropItemTemplate, *listDropItemRoot, gift);
        // The gift is credited right away, not when its cell appears, so closing during the
        // animation does not lose it.
        Me::Instance().AddDropItem(gift);
    }
    // Reached even when no gift was rolled.
    OnPurchaseSuccess();
}

void EventExploreView::OnPurchaseSuccess() {
    // Not awaited, so the callback below does not wait for the last cell to appear.
    PlayItemsAnim();
    if (Model().FinishCallBack) Model().FinishCallBack();
}

Routine EventExploreView::PlayItemsAnim() {
    for (const Ref<Transform>& cell : listDropItemRoot->Children()) {
        // The wait comes before each cell: the first pops in after about 0.1 seconds, the third
        // after about 0.3.
        co_await Wait(SECONDS_BETWEEN_ITEMS);
        PopInGiftCell(*cell);
    }
}

Task<> EventExploreView::OnCloseClick() {
    // Copied before closing, so that the view's data need not be read once the view has closed.
    const std::function<void()> onClosed = Model().CloseCallBack;
    co_await Close();
    if (onClosed) onClosed();
}

}  // namespace hx

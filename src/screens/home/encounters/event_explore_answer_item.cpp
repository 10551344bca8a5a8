/*
 * Fills one answer button and passes the whole item to the callback on a click, so that the
 * receiver can read the answer and whether it is affordable.
 */
#include "screens/home/encounters/event_explore_answer_item.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace hx {

REGISTER_COMPONENT(EventExploreAnswerItem);

void EventExploreAnswerItem::SetData(std::string answerText, bool canPay, ExploreAnswer answer, Callback callback) {
    hasEnoughResource = canPay;
    itemData = std::move(answer);
    GetComponentInChildren<Text>()->SetText(std::move(answerText));
    GetComponent<Button>()->onClick.Connect(*this, [this, callback = std::move(callback)] { callback(*this); });
}

}  // namespace hx

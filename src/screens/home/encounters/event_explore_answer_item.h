#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "screens/home/encounters/explore_answer.h"

namespace hx {

/// The button of one answer to the explorer's question.
class EventExploreAnswerItem final : public Behaviour {
public:
    using Callback = std::function<void(const EventExploreAnswerItem&)>;

    void SetData(std::string answerText, bool canPay, ExploreAnswer answer, Callback callback);

    bool hasEnoughResource = false;
    ExploreAnswer itemData;
};

}  // namespace hx

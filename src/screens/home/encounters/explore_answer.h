#pragma once

#include <string>
#include <vector>

#include "config/journey/journey_enums.h"

namespace hx {

struct ExploreEventTemplate;

/// One answer to the explorer's question, and its price. The three texts are Language keys.
struct ExploreAnswer {
    /// The first answer, and each further one that has a text.
    static std::vector<ExploreAnswer> AllOf(const ExploreEventTemplate& question);

    bool CanPay() const;
    /// The answer as the player reads it; a count that cannot be paid is red.
    std::string Label() const;
    /// Takes the cost, picking cards and relics at random, and tells the player of each loss.
    void Charge() const;

    std::string answerText;
    CostType costType = CostType::None;
    /// The highest quality, the group, the role or the relic, according to the type.
    int costSubType = 0;
    int costCount = 0;
    /// The chance, in ten-thousandths, that the cost is charged.
    int costProb = 0;
    /// 0 for none.
    int dropPoolId = 0;
    std::string resultText;
    std::string nullResultText;
};

}  // namespace hx

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/journey/drop_item_data.h"

namespace hx {

/// What an encounter that gives something once, a bonfire or a question, is opened with. Either call may be empty.
struct GiftEventModel {
    std::function<void()> CloseCallBack{};
    /// Called once the gift has been taken.
    std::function<void()> FinishCallBack{};
    /// The group of options or questions.
    int Group = 0;
    std::string Speak;
};

/// Rolls a drop group that suits the player's collection, on the shop's generator. It gives nothing yet.
std::vector<DropItemData> RollGifts(int dropId);

}  // namespace hx

#pragma once

#include <vector>

namespace hx {

class FixedRandom;
struct ShopEventTemplateExt;

using ShopGoods = std::vector<ShopEventTemplateExt*>;

/// Draws one of `stock` for each slot, in slot order. No item or partner is offered twice, and no slot repeats what it
/// held in `previous` unless it has nothing else. A slot with nothing to offer is left out.
ShopGoods DrawShopOffer(const ShopGoods& stock, const ShopGoods& previous, FixedRandom& random);

/// One good of an offer that the player's record remembers.
struct RememberedGood {
    ShopEventTemplateExt* row = nullptr;
    bool isBought = false;
};

/// Passes over entries that are malformed, or whose row no longer exists.
std::vector<RememberedGood> RecallShopOffer(int groupId);

}  // namespace hx

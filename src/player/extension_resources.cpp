/*
 * Checks a price against the loaded record and colours the text by the answer, so Player must be
 * set first.
 */
#include "player/extension_resources.h"

#include "app/util/extension_text.h"
#include "player/me.h"

namespace hx {

bool Extension::CannotAfford(int price, PropertyResourceType type) {
    if (type == PropertyResourceType::Coin) return Me::Instance().Player->coin->Value() < price;
    // Holding exactly the price is enough; other resource types give false.
    return type == PropertyResourceType::Currency && Me::Instance().Player->currency->Value() < price;
}

std::string Extension::SetResourceValue(int value, PropertyResourceType type) {
    return CannotAfford(value, type) ? "<color=#F2433F>" + Format(value) + "</color>" : Format(value);
}

}  // namespace hx

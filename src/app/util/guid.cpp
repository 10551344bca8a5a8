/*
 * Draws each digit separately from the engine's random generator, so uniqueness rests on chance,
 * and no dashes or version bits are set.
 */
#include "app/util/guid.h"

#include <string_view>

#include "engine/scene/random.h"

namespace hx {

std::string NewGuid() {
    constexpr size_t LENGTH = 32;
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string guid(LENGTH, '0');
    for (char& digit : guid) digit = DIGITS[Random::Range(0, static_cast<int>(DIGITS.size()))];
    return guid;
}

}  // namespace hx

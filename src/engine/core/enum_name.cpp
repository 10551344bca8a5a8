/*
 * Recovers an enumeration's names from the compiler's spelling of a list of template values, where
 * an item's position gives its number.
 */
#include "engine/core/enum_name.h"

#include "engine/core/text_utils.h"

namespace hx::detail {

std::span<const EnumEntry> ReadEnumEntries(std::string_view spelling, EnumTable& storage) {
    constexpr std::string_view OPENING = "= <";
    const size_t first = spelling.find(OPENING) + OPENING.size();
    size_t count = 0;
    int value = FIRST_NAMED_VALUE;
    for (const std::string_view item : Split(spelling.substr(first, spelling.rfind('>') - first), ',')) {
        const size_t scopeEnd = item.rfind(':');
        const std::string_view name = scopeEnd == std::string_view::npos ? "" : item.substr(scopeEnd + 1);
        if (!name.empty() && name.find(')') == std::string_view::npos) storage.at(count++) = {name, value};
        // Items without a name count too: the first stands for -4, so the fifth is 0 whatever came
        // before it.
        ++value;
    }
    return std::span(storage).first(count);
}

}  // namespace hx::detail

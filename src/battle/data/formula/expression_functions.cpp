/*
 * Holds the table of functions that formulas can call by name, and the search over it. Most
 * entries wrap one call of the standard maths library and ignore the context. The two buff queries
 * depend on the battle instead, and share HasBuff, differing only in whose buffs they ask about.
 */
#include "battle/data/formula/expression_functions.h"

#include <algorithm>
#include <cmath>

#include "battle/data/component_lookup_container.h"
#include "battle/data/formula/expression_custom_params.h"
#include "battle/data/records/buffs/buff_manager_component.h"
#include "engine/core/math.h"

namespace hx {
namespace {

using Context = const ExpressionCustomParams&;

// The id arrives as a double because formulas compute in doubles, and ToInt converts it back. A
// missing lookup, a holder without a buff manager and an absent buff all yield 0, so a formula
// cannot tell them apart. The buff that is found is discarded.
double HasBuff(Context context, Entity holder, double buffUniqueId) {
    if (context.lookup == nullptr) return 0;
    const BuffManagerComponent* buffs = context.lookup->buffManagerLookup.TryGet(holder);
    Entity buff;
    return buffs != nullptr && buffs->TryGetBuff(ToInt(buffUniqueId), buff, *context.lookup) ? 1 : 0;
}

// Angles are in radians. Arguments outside a function's domain raise no error here: sqrt of -1
// gives NaN, which then spreads through the arithmetic of the formula.
constexpr ExpressionFunction FUNCTIONS[] = {
    {"sqrt", 1, [](double x, double, Context) { return std::sqrt(x); }},
    {"abs", 1, [](double x, double, Context) { return std::abs(x); }},
    {"ln", 1, [](double x, double, Context) { return std::log(x); }},
    {"floor", 1, [](double x, double, Context) { return std::floor(x); }},
    {"ceiling", 1, [](double x, double, Context) { return std::ceil(x); }},
    {"round", 1, [](double x, double, Context) { return std::nearbyint(x); }},  // halves go to the even neighbour
    {"sin", 1, [](double x, double, Context) { return std::sin(x); }},
    {"cos", 1, [](double x, double, Context) { return std::cos(x); }},
    {"tan", 1, [](double x, double, Context) { return std::tan(x); }},
    {"asin", 1, [](double x, double, Context) { return std::asin(x); }},
    {"acos", 1, [](double x, double, Context) { return std::acos(x); }},
    {"atan", 1, [](double x, double, Context) { return std::atan(x); }},
    {"atan2", 2, [](double y, double x, Context) { return std::atan2(y, x); }},
    {"min", 2, [](double x, double y, Context) { return std::min(x, y); }},
    {"max", 2, [](double x, double y, Context) { return std::max(x, y); }},
    {"selfHasBuff", 1,
     [](double x, double, Context context) { return HasBuff(context, context.selfBuffManagerEntity, x); }},
    {"otherHasBuff", 1,
     [](double x, double, Context context) { return HasBuff(context, context.otherBuffManagerEntity, x); }},
};

}  // namespace

// Case matters, so "Sqrt" is not found. The pointer leads into a static table: it stays valid for
// the whole run and must not be freed.
const ExpressionFunction* ExpressionFunction::Find(std::string_view name) {
    const auto* found = std::ranges::find(FUNCTIONS, name, &ExpressionFunction::name);
    return found != std::end(FUNCTIONS) ? found : nullptr;
}

}  // namespace hx

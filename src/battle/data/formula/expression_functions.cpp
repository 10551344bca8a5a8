#include "battle/data/formula/expression_functions.h"

#include <algorithm>
#include <cmath>

#include "battle/data/component_lookup_container.h"
#include "battle/data/formula/expression_custom_params.h"
#include "battle/data/records/buff_manager_component.h"
#include "engine/core/math.h"

namespace hx {
namespace {

using Arguments = std::span<const double>;
using Context = const ExpressionCustomParams&;

double HasBuff(Context context, Entity holder, double buffUniqueId) {
    if (context.lookup == nullptr) return 0;
    const BuffManagerComponent* buffs = context.lookup->buffManagerLookup.TryGet(holder);
    Entity buff;
    return buffs != nullptr && buffs->TryGetBuff(ToInt(buffUniqueId), buff, *context.lookup) ? 1 : 0;
}

constexpr ExpressionFunction FUNCTIONS[] = {
    {"sqrt", 1, [](Arguments x, Context) { return std::sqrt(x[0]); }},
    {"abs", 1, [](Arguments x, Context) { return std::abs(x[0]); }},
    {"ln", 1, [](Arguments x, Context) { return std::log(x[0]); }},
    {"floor", 1, [](Arguments x, Context) { return std::floor(x[0]); }},
    {"ceiling", 1, [](Arguments x, Context) { return std::ceil(x[0]); }},
    {"round", 1, [](Arguments x, Context) { return std::nearbyint(x[0]); }},  // halves go to the even neighbour
    {"sin", 1, [](Arguments x, Context) { return std::sin(x[0]); }},
    {"cos", 1, [](Arguments x, Context) { return std::cos(x[0]); }},
    {"tan", 1, [](Arguments x, Context) { return std::tan(x[0]); }},
    {"asin", 1, [](Arguments x, Context) { return std::asin(x[0]); }},
    {"acos", 1, [](Arguments x, Context) { return std::acos(x[0]); }},
    {"atan", 1, [](Arguments x, Context) { return std::atan(x[0]); }},
    {"atan2", 2, [](Arguments x, Context) { return std::atan2(x[0], x[1]); }},
    {"min", 2, [](Arguments x, Context) { return std::min(x[0], x[1]); }},
    {"max", 2, [](Arguments x, Context) { return std::max(x[0], x[1]); }},
    {"selfHasBuff", 1,
     [](Arguments x, Context context) { return HasBuff(context, context.selfBuffManagerEntity, x[0]); }},
    {"otherHasBuff", 1,
     [](Arguments x, Context context) { return HasBuff(context, context.otherBuffManagerEntity, x[0]); }},
};

}  // namespace

const ExpressionFunction* ExpressionFunction::Find(std::string_view name) {
    const auto* found = std::ranges::find(FUNCTIONS, name, &ExpressionFunction::name);
    return found != std::end(FUNCTIONS) ? found : nullptr;
}

}  // namespace hx

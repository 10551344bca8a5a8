/*
 * Holds the table of functions that a formula can call and finds them by name. The parser asks
 * `Find` for the text in front of a bracket and stores the entry's function pointer in the
 * operation, so no name is looked up during evaluation.
 */
#include "battle/base/formula/expression_functions.h"

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

using Context = const ExpressionCustomParams&;

// The entries share one signature so that a step can call any of them alike; those with one
// argument ignore the second number. Angles are in radians, and "atan2" takes y before x. Outside
// its domain a function such as "sqrt" gives NaN and does not throw.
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
     [](double x, double, Context context) { return HolderHasBuff(context, context.selfBuffManagerEntity, x); }},
    {"otherHasBuff", 1,
     [](double x, double, Context context) { return HolderHasBuff(context, context.otherBuffManagerEntity, x); }},
};

}  // namespace

const ExpressionFunction* ExpressionFunction::Find(std::string_view name) {
    // The match is exact and case-sensitive. An empty name matches no entry, which lets the parser
    // treat a bracket with nothing before it as plain grouping.
    const auto* found = std::ranges::find(FUNCTIONS, name, &ExpressionFunction::name);
    return found != std::end(FUNCTIONS) ? found : nullptr;
}

}  // namespace hx

#pragma once

#include <cstddef>
#include <string_view>

#include "battle/base/formula/expression_custom_params.h"
#include "battle/base/formula/operation.h"

namespace hx {

/// One of the functions that the formula language offers.
struct ExpressionFunction {
    std::string_view name;
    std::size_t argumentCount;
    ExpressionFunctionDelegate entry;

    /// Null when no function has exactly that name.
    static const ExpressionFunction* Find(std::string_view name);
};

/// Whether the holder carries a buff of that unique id, as 1 or 0; 0 for a formula evaluated outside a fight. The
/// battle's buff records answer it, so that the formula language compiles without them.
double HolderHasBuff(const ExpressionCustomParams& context, Entity holder, double buffUniqueId);

}  // namespace hx

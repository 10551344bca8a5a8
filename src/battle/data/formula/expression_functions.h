#pragma once

#include <cstddef>
#include <string_view>

#include "battle/data/formula/operation.h"

namespace hx {

/// One of the functions that the formula language offers.
struct ExpressionFunction {
    std::string_view name;
    std::size_t argumentCount;
    ExpressionFunctionDelegate entry;

    /// Null when no function has exactly that name.
    static const ExpressionFunction* Find(std::string_view name);
};

}  // namespace hx

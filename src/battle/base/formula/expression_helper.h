#pragma once

#include <memory>
#include <string_view>

#include "battle/base/formula/expression.h"

namespace hx {

/// How the tables compile their formula columns.
class ExpressionHelper {
public:
    /// A text that does not compile is logged with its fault, and raises "Error evaluating expression: ".
    static Expression TryEvaluate(std::string_view expressionStr);

    /// The same with every space removed first, for a formula that baked records share.
    static std::shared_ptr<const Expression> TryEvaluateReference(std::string_view expressionStr);
};

}  // namespace hx

#include "battle/base/formula/expression_helper.h"

#include <string>

#include "battle/base/formula/expression_parser.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace hx {

Expression ExpressionHelper::TryEvaluate(std::string_view expressionStr) {
    try {
        return ExpressionParser().EvaluateExpression(expressionStr);
    } catch (const Error& fault) {
        Log::Error("{0}", expressionStr);
        Log::Error("{0}", fault.what());
        throw Error("Error evaluating expression: {0}", expressionStr);
    }
}

std::shared_ptr<const Expression> ExpressionHelper::TryEvaluateReference(std::string_view expressionStr) {
    std::string text(expressionStr);
    std::erase(text, ' ');
    return std::make_shared<const Expression>(TryEvaluate(text));
}

}  // namespace hx

/*
 * Compiles formula text through a fresh parser for each call, and reports a failure with the text
 * that caused it.
 */
#include "battle/base/formula/expression_helper.h"

#include <string>

#include "app/base/logging/log_manager.h"
#include "battle/base/formula/expression_parser.h"
#include "engine/core/error.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ExpressionHelper>();

}  // namespace

Expression ExpressionHelper::TryEvaluate(std::string_view expressionStr) {
    try {
        return ExpressionParser().EvaluateExpression(expressionStr);
    } catch (const Error& fault) {
        LOG.ErrorFormat("{0}", expressionStr);
        LOG.ErrorFormat("{0}", fault.what());
        // The new error carries the formula but not the cause, which is found in the log alone.
        throw Error("Error evaluating expression: {0}", expressionStr);
    }
}

std::shared_ptr<const Expression> ExpressionHelper::TryEvaluateReference(std::string_view expressionStr) {
    std::string text(expressionStr);
    // Spaces go before compiling, so "max (a, b)" is compiled, and reported if it fails, as
    // "max(a,b)". Tabs stay.
    std::erase(text, ' ');
    return std::make_shared<const Expression>(TryEvaluate(text));
}

}  // namespace hx

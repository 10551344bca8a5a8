/*
 * Builds the operations that the parser appends to its list. Operands are indices into that list
 * and not pointers, so the list may grow and move. They are stored unchecked, -1 included; the
 * `Expression` constructor tests them when it plans the formula.
 */
#include "battle/base/formula/operation.h"

#include <utility>

namespace hx {

// The value has the precision of a float, so 0.1 in a formula is about 0.1000000015 when it is
// used as a double.
Operation Operation::CreateNumber(float value) { return {.Type = OperationType::Number, .NumberValue = value}; }

Operation Operation::CreateParameter(std::string_view name) {
    // `FunctionName` holds the parameter's name here, and planning resolves it to a position among
    // the inputs.
    return {.Type = OperationType::Parameter, .FunctionName = std::string(name)};
}

Operation Operation::CreateCustomFunction(std::string_view name, ExpressionFunctionDelegate function,
                                          std::vector<int> arguments) {
    // Evaluation calls the function through the pointer; the name plays no part in it.
    return {.Type = OperationType::CustomFunction,
            .Children = std::move(arguments),
            .FunctionName = std::string(name),
            .FunctionPointer = function};
}

Operation Operation::CreateNegate(int operand) { return {.Type = OperationType::Negate, .Children = {operand}}; }

Operation Operation::CreateReciprocal(int operand) {
    return {.Type = OperationType::Reciprocal, .Children = {operand}};
}

Operation Operation::CreateSum(int left, int right) { return {.Type = OperationType::Sum, .Children = {left, right}}; }

// The order of the children matters here: {left, right} is left minus right, so operands worth 10
// and 2 give 8.
Operation Operation::CreateSub(int left, int right) { return {.Type = OperationType::Sub, .Children = {left, right}}; }

// Serves "/" too, with the reciprocal of the divisor as its right operand.
Operation Operation::CreateProduct(int left, int right) {
    return {.Type = OperationType::Product, .Children = {left, right}};
}

Operation Operation::CreatePower(int base, int exponent) {
    // The base comes first: operands worth 2 and 3 give 8, not 9.
    return {.Type = OperationType::Power, .Children = {base, exponent}};
}

Operation Operation::CreateGreaterThan(int left, int right) {
    return {.Type = OperationType::GreaterThan, .Children = {left, right}};
}

Operation Operation::CreateLessThan(int left, int right) {
    return {.Type = OperationType::LessThan, .Children = {left, right}};
}

Operation Operation::CreateGreaterThanOrEqual(int left, int right) {
    return {.Type = OperationType::GreaterThanOrEqual, .Children = {left, right}};
}

Operation Operation::CreateLessThanOrEqual(int left, int right) {
    return {.Type = OperationType::LessThanOrEqual, .Children = {left, right}};
}

Operation Operation::CreateEqual(int left, int right) {
    return {.Type = OperationType::Equal, .Children = {left, right}};
}

// Both children are evaluated even when the left one is false, so the left side cannot guard the
// right.
Operation Operation::CreateAnd(int left, int right) { return {.Type = OperationType::And, .Children = {left, right}}; }

}  // namespace hx

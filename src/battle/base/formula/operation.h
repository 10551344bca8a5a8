#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

struct ExpressionCustomParams;

/// A function that a formula can call. None reads more than two arguments; one that takes a single one ignores
/// `second`.
using ExpressionFunctionDelegate = double (*)(double first, double second, const ExpressionCustomParams& context);

enum class OperationType : std::uint16_t {
    Number,
    Sum,
    Sub,
    Product,
    Reciprocal,
    Power,
    Negate,
    CustomFunction,
    Parameter,
    GreaterThan,
    LessThan,
    GreaterThanOrEqual,
    LessThanOrEqual,
    Equal,
    And,
};

/// One node of a compiled formula. It names its operands by their indexes in the formula's list.
struct Operation {
    OperationType Type = OperationType::Number;
    float NumberValue = 0;
    std::vector<int> Children;
    /// The name of the function or of the parameter; empty for every other kind.
    std::string FunctionName;
    ExpressionFunctionDelegate FunctionPointer = nullptr;

    static Operation CreateNumber(float value);
    static Operation CreateParameter(std::string_view name);
    static Operation CreateCustomFunction(std::string_view name, ExpressionFunctionDelegate function,
                                          std::vector<int> arguments);
    static Operation CreateNegate(int operand);
    static Operation CreateReciprocal(int operand);
    static Operation CreateSum(int left, int right);
    static Operation CreateSub(int left, int right);
    static Operation CreateProduct(int left, int right);
    static Operation CreatePower(int base, int exponent);
    static Operation CreateGreaterThan(int left, int right);
    static Operation CreateLessThan(int left, int right);
    static Operation CreateGreaterThanOrEqual(int left, int right);
    static Operation CreateLessThanOrEqual(int left, int right);
    static Operation CreateEqual(int left, int right);
    static Operation CreateAnd(int left, int right);
};

}  // namespace hx

/*
 * Compiles a formula once and then evaluates it cheaply as often as needed. The constructor passes
 * each operation to Plan, which notes where its number will live: among the constants, among the
 * caller's values, or among the results of earlier steps. Evaluate then runs the steps in order
 * over a local array and reads the requested operation's number from its place. The GetValue
 * overloads fill in whichever inputs the caller left out and ask for the last operation.
 */
#include "battle/data/formula/expression.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/data/formula/expression_custom_params.h"
#include "engine/core/error.h"

namespace hx {
namespace {

// Only Equal uses this: 1.00005 equals 1, while 0.99995 >= 1 still yields 0.
constexpr double EQUAL_TOLERANCE = 0.0001;
constexpr ExpressionCustomParams NO_BATTLE{};

double Truth(bool condition) { return condition ? 1 : 0; }

/// A unary operation ignores `right`.
[[gnu::always_inline]] inline double Apply(OperationType type, double left, double right) {
    switch (type) {
        case OperationType::Sum: return left + right;
        case OperationType::Sub: return left - right;
        case OperationType::Product: return left * right;
        case OperationType::Reciprocal: return 1 / left;
        case OperationType::Power: return std::pow(left, right);
        case OperationType::Negate: return -left;
        case OperationType::GreaterThan: return Truth(left > right);
        case OperationType::LessThan: return Truth(left < right);
        case OperationType::GreaterThanOrEqual: return Truth(left >= right);
        case OperationType::LessThanOrEqual: return Truth(left <= right);
        case OperationType::Equal: return Truth(std::abs(left - right) < EQUAL_TOLERANCE);
        // An operand counts as true only above 0, so 0.5 && 2 is 1 and -1 && 2 is 0.
        case OperationType::And: return Truth(left > 0 && right > 0);
        default: throw Error("Unknown operation type: {0}", static_cast<int>(type));
    }
}

}  // namespace

std::uint64_t Parameter::KeyOf(std::string_view name) {
    constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
    constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;
    std::uint64_t key = FNV_OFFSET;
    // The cast keeps bytes above 127 from being sign-extended, so a key does not depend on whether
    // char is signed. The multiplication wraps modulo 2^64.
    for (const char character : name) key = (key ^ static_cast<unsigned char>(character)) * FNV_PRIME;
    return key;
}

Expression::Expression(std::vector<Operation> operations, std::vector<Parameter> parameters)
    : Parameters(std::move(parameters)), _operations(std::move(operations)) {
    // Evaluate relies on this limit: its results array has MAX_OPERATIONS slots and is written
    // without a bounds check. Both limits also keep every index within the eight bits of an
    // Operand.
    if (_operations.size() > MAX_OPERATIONS) throw Error("A formula has at most {0} operations.", MAX_OPERATIONS);
    if (Parameters.size() > MAX_PARAMETERS) throw Error("A formula has at most {0} parameters.", MAX_PARAMETERS);
    // The entries gathered so far are exactly the operations that a new one may use, which is how
    // Plan detects a forward or self reference.
    for (const Operation& operation : _operations) _valueOfOperation.push_back(Plan(operation));
}

// For a + 2 * 3, listed as a, 2, 3, Product, Sum, the constants become {2, 3} and two steps arise.
// With a = 4, Product writes 6 to result 0 and Sum writes 10 to result 1.
Expression::Operand Expression::Plan(const Operation& operation) {
    if (operation.Type == OperationType::Parameter) return PlanParameter(operation.FunctionName);
    if (operation.Type == OperationType::Number) {
        _constants.push_back(operation.NumberValue);
        return {Operand::Constants, static_cast<std::uint8_t>(_constants.size() - 1)};
    }

    if (operation.Children.empty() || operation.Children.size() > MAX_ARGUMENTS) {
        throw Error("An operation takes 1 to {0} operands.", MAX_ARGUMENTS);
    }
    Step step{.type = operation.Type, .function = operation.FunctionPointer};
    for (const int child : operation.Children) {
        if (child < 0 || child >= std::ssize(_valueOfOperation)) throw Error("An operator lacks an operand.");
        step.operands[step.operandCount++] = _valueOfOperation[child];
    }
    // Unused operands repeat the first, so that an evaluation may read all of them without a test.
    std::fill(step.operands.begin() + step.operandCount, step.operands.end(), step.operands[0]);
    _steps.push_back(step);
    return {Operand::Results, static_cast<std::uint8_t>(_steps.size() - 1)};
}

// The index found here is later applied to the caller's values, so Parameters must keep its order
// after construction.
Expression::Operand Expression::PlanParameter(const std::string& name) const {
    const auto found = std::ranges::find(Parameters, name, &Parameter::Name);
    if (found == Parameters.end()) throw Error("Parameter {0} not found.", name);
    return {Operand::Values, static_cast<std::uint8_t>(found - Parameters.begin())};
}

double Expression::GetValue() const { return GetValue(NO_BATTLE); }

double Expression::GetValue(const ExpressionCustomParams& customParams) const {
    std::array<double, MAX_PARAMETERS> values{};
    for (std::size_t i = 0; i < Parameters.size(); ++i) values.at(i) = Parameters[i].Value;
    return GetValue(values, customParams);
}

double Expression::GetValue(std::span<const double> values) const { return GetValue(values, NO_BATTLE); }

double Expression::GetValue(std::span<const double> values, const ExpressionCustomParams& customParams) const {
    // An expression without operations passes -1, which Evaluate rejects.
    return Evaluate(static_cast<int>(_valueOfOperation.size()) - 1, values, customParams);
}

// The steps run in one flat pass, both sides of "&&" included: no operation has an effect that would show it.
double Expression::Evaluate(int index, std::span<const double> values,
                            const ExpressionCustomParams& customParams) const {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    if (static_cast<std::size_t>(index) >= _valueOfOperation.size()) throw Error("No operations to evaluate.");
    // The message names the first parameter without a value: given 2 values for 3 parameters, that
    // is Parameters[2]. Surplus values are ignored.
    if (values.size() < Parameters.size()) throw Error("Parameter {0} not found.", Parameters[values.size()].Name);

    std::array<double, MAX_OPERATIONS> results;  // a step reads only what earlier steps wrote
    // The order must match the enumerators of Operand::Bank, which serve as indices here.
    const std::array<const double*, Operand::BankCount> banks{_constants.data(), values.data(), results.data()};
    const auto read = [&banks](Operand operand) { return banks[operand.bank][operand.index]; };

    double* result = results.data();
    for (const Step& step : _steps) {
        const double left = read(step.operands[0]);
        const double right = read(step.operands[1]);
        if (step.type == OperationType::CustomFunction) {
            const std::array arguments{left, right, read(step.operands[2])};
            *result++ = step.function({arguments.data(), step.operandCount}, customParams);
        } else {
            *result++ = Apply(step.type, left, right);
        }
    }
    // A formula that is just a number or a parameter has no steps and is read straight from its
    // bank.
    return read(_valueOfOperation[index]);
}

}  // namespace hx

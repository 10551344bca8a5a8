/*
 * Turns a list of operations into a `FormulaProgram` once, then runs that program for each set of
 * inputs. The constructor plans the operations in order and notes in `_valueOfOperation` where the
 * value of each can be read: a constant, an input or the result of a step. Later operations look
 * up their operands there, which is why children have to come first.
 */
#include "battle/base/formula/expression.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"

namespace hx {

std::uint64_t Parameter::KeyOf(std::string_view name) {
    constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
    constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;
    std::uint64_t key = FNV_OFFSET;
    // The cast keeps bytes above 127 from being sign-extended, which would flip the upper bits of
    // the key and make it depend on whether `char` is signed.
    for (const char character : name) key = (key ^ static_cast<unsigned char>(character)) * FNV_PRIME;
    return key;
}

Expression::Expression(std::vector<Operation> operations, std::vector<Parameter> parameters)
    : Parameters(std::move(parameters)), _operations(std::move(operations)) {
    // The limits match the fixed arrays used in evaluation: `Results` has one slot for each
    // possible operation, and `GetValue` has one for each possible parameter.
    if (_operations.size() > MAX_OPERATIONS) throw Error("A formula has at most {0} operations.", MAX_OPERATIONS);
    if (Parameters.size() > MAX_PARAMETERS) throw Error("A formula has at most {0} parameters.", MAX_PARAMETERS);
    _parameterCount = Parameters.size();
    for (const Operation& operation : _operations)
        _valueOfOperation.push_back(Plan(operation, &operation == &_operations.back()));
}

Expression::Operand Expression::Plan(const Operation& operation, bool isRoot) {
    const bool isNumber = operation.Type == OperationType::Number;
    if (isNumber || operation.Type == OperationType::Parameter) {
        const Operand value =
            isNumber ? Operand{.constant = operation.NumberValue} : PlanParameter(operation.FunctionName);
        // As the root, even a lone number or parameter needs a step, because the program's value
        // comes from its last step. Elsewhere its operand goes straight to the operation that uses
        // it.
        return isRoot ? _program.Add(operation, value, value, true) : value;
    }

    const std::vector<int>& children = operation.Children;
    if (children.empty() || children.size() > MAX_ARGUMENTS)
        throw Error("An operation takes 1 to {0} operands.", MAX_ARGUMENTS);
    for (const int child : children) {
        // `_valueOfOperation` holds just the operations planned so far, so this also refuses an
        // operation that names itself or a later one. The parser's -1 for a missing operand ends
        // here as well.
        if (child < 0 || child >= std::ssize(_valueOfOperation)) throw Error("An operator lacks an operand.");
    }
    const Operand right = children.size() > 1 ? _valueOfOperation[children[1]] : Operand{};
    return _program.Add(operation, _valueOfOperation[children[0]], right, isRoot);
}

Expression::Operand Expression::PlanParameter(const std::string& name) const {
    // If a name is listed twice, references to it read the first entry.
    const auto found = std::ranges::find(Parameters, name, &Parameter::Name);
    if (found == Parameters.end()) throw Error("Parameter {0} not found.", name);
    return {Operand::Source::Input, static_cast<std::uint8_t>(found - Parameters.begin())};
}

double Expression::GetValue(const ExpressionCustomParams& customParams) const {
    std::array<double, MAX_PARAMETERS> values{};
    for (std::size_t i = 0; i < Parameters.size(); ++i) values.at(i) = Parameters[i].Value;
    return GetValue(values, customParams);
}

double Expression::Evaluate(int index, std::span<const double> values,
                            const ExpressionCustomParams& customParams) const {
    Results results;
    Run(values, results, customParams);
    // The whole program runs first. Operation and step numbers differ, since numbers and
    // parameters below the root have no step, so the operand tells where the value is.
    return FormulaProgram::Read(At(_valueOfOperation, index), values.data(), results.data());
}

void Expression::ThrowCannotRun(std::size_t valueCount) const {
    if (_program.IsEmpty()) throw Error("No operations to evaluate.");
    // With one value for two parameters, `valueCount` is 1, which is the index of the first
    // parameter left without a value.
    throw Error("Parameter {0} not found.", Parameters.at(valueCount).Name);
}

}  // namespace hx

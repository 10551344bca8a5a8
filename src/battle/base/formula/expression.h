#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/base/formula/expression_custom_params.h"
#include "battle/base/formula/formula_program.h"

namespace hx {

/// A named input of a formula.
struct Parameter {
    explicit Parameter(std::string_view name) : Name(name), Key(KeyOf(name)) {}

    /// A 64-bit hash by which a name is looked up without comparing text.
    static std::uint64_t KeyOf(std::string_view name);

    std::string Name;
    std::uint64_t Key;
    /// What `GetValue` uses when it is handed no values.
    double Value = 0;
};

/// A compiled formula. Evaluating it allocates nothing and changes nothing, so threads may share one.
class Expression {
public:
    static constexpr std::size_t MAX_OPERATIONS = 36;
    static constexpr std::size_t MAX_PARAMETERS = 7;
    static constexpr std::size_t MAX_ARGUMENTS = 3;
    static constexpr ExpressionCustomParams NO_BATTLE{};

    Expression() = default;

    /// Every operand must precede the operation that uses it; the last operation is the root.
    /// Throws when that does not hold or a capacity is exceeded.
    Expression(std::vector<Operation> operations, std::vector<Parameter> parameters);

    /// The value for the parameters' own `Value`s.
    double GetValue(const ExpressionCustomParams& customParams = NO_BATTLE) const;

    /// The value for `values`, which holds one number for each entry of `Parameters`, in order.
    double GetValue(std::span<const double> values, const ExpressionCustomParams& customParams = NO_BATTLE) const {
        Results results;
        return Run(values, results, customParams);
    }

    /// The value of one operation.
    double Evaluate(int index, std::span<const double> values, const ExpressionCustomParams& customParams) const;

    const std::vector<Operation>& Operations() const { return _operations; }

    /// In order of first appearance.
    std::vector<Parameter> Parameters;

private:
    using Operand = FormulaProgram::Operand;
    /// Left uninitialised: a step reads only what earlier steps wrote.
    using Results = std::array<double, MAX_OPERATIONS>;

    Operand Plan(const Operation& operation, bool isRoot);
    Operand PlanParameter(const std::string& name) const;
    [[noreturn]] void ThrowCannotRun(std::size_t valueCount) const;

    double Run(std::span<const double> values, Results& results, const ExpressionCustomParams& customParams) const {
        if (_program.IsEmpty() || values.size() < _parameterCount) ThrowCannotRun(values.size());
        return _program.Run(values.data(), results.data(), customParams);
    }

    std::vector<Operation> _operations;
    std::vector<Operand> _valueOfOperation;
    FormulaProgram _program;
    std::size_t _parameterCount = 0;
};

}  // namespace hx

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/data/formula/operation.h"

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

    Expression() = default;

    /// Every operand must precede the operation that uses it; the last operation is the root.
    /// Throws when that does not hold or a capacity is exceeded.
    Expression(std::vector<Operation> operations, std::vector<Parameter> parameters);

    /// The value for the parameters' own `Value`s.
    double GetValue() const;
    double GetValue(const ExpressionCustomParams& customParams) const;

    /// The value for `values`, which holds one number for each entry of `Parameters`, in order.
    double GetValue(std::span<const double> values) const;
    double GetValue(std::span<const double> values, const ExpressionCustomParams& customParams) const;

    /// The value of one operation.
    double Evaluate(int index, std::span<const double> values, const ExpressionCustomParams& customParams) const;

    const std::vector<Operation>& Operations() const { return _operations; }

    /// In order of first appearance.
    std::vector<Parameter> Parameters;

private:
    /// Where a number lives during an evaluation. Numbers and parameters are read in place and cost no step.
    struct Operand {
        enum Bank : std::uint8_t { Constants, Values, Results, BankCount };
        Bank bank = Constants;
        std::uint8_t index = 0;
    };

    /// An operation that computes something. Step i writes result i.
    struct Step {
        OperationType type;
        std::uint8_t operandCount = 0;
        std::array<Operand, MAX_ARGUMENTS> operands{};
        ExpressionFunctionDelegate function = nullptr;
    };

    Operand Plan(const Operation& operation);
    Operand PlanParameter(const std::string& name) const;

    std::vector<Operation> _operations;
    std::vector<Operand> _valueOfOperation;
    std::vector<double> _constants;
    std::vector<Step> _steps;
};

}  // namespace hx

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/base/formula/operation.h"

namespace hx {

/// The runnable form of a formula: a flat list of steps, each a routine made for its operation and for where its
/// operands live, which jumps straight to the next. Nothing is decoded while it runs.
class FormulaProgram {
public:
    /// Numbers and parameters are read in place and cost no step.
    struct Operand {
        enum class Source : std::uint8_t { Constant, Input, Result };

        Source source = Source::Constant;
        std::uint8_t index = 0;
        double constant = 0;
    };

    struct Step;
    using Routine = double (*)(const Step* step, const double* inputs, double* results,
                               const ExpressionCustomParams& context);

    struct Step {
        Routine run = nullptr;
        Operand left;
        Operand right;
        std::size_t resultIndex = 0;
        ExpressionFunctionDelegate function = nullptr;
    };

    /// Returns the operand by which later steps read this one's result. A unary operation ignores `right`, and a number
    /// or a parameter passes `left` on. The step that `isLast` ends the program and gives its value.
    Operand Add(const Operation& operation, Operand left, Operand right, bool isLast);

    bool IsEmpty() const { return _steps.empty(); }

    /// `results` needs room for one number from each step, and holds them afterwards.
    double Run(const double* inputs, double* results, const ExpressionCustomParams& context) const {
        return _steps.front().run(_steps.data(), inputs, results, context);
    }

    static double Read(const Operand& operand, const double* inputs, const double* results);

private:
    std::vector<Step> _steps;
};

}  // namespace hx

/*
 * Links each step of a formula to a routine specialised for its operation, the sources of its two
 * operands and whether it is last. The routines are instantiated at compile time into `ROUTINES`,
 * and `Add` picks one by the index that `Variant` computes. At run time each routine reads its
 * operands, stores its result and calls the next step's routine, until the last one returns the
 * value.
 */
#include "battle/base/formula/formula_program.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/error.h"

namespace hx {
namespace {

using Operand = FormulaProgram::Operand;
using Source = Operand::Source;
using Step = FormulaProgram::Step;

// The difference has to be below this: 1 and 1.00005 are equal, 1 and 1.001 are not.
constexpr double EQUAL_TOLERANCE = 0.0001;
constexpr std::size_t SOURCE_COUNT = 3;
// Relies on `And` having the highest value in the enumeration. A type placed after it would be
// refused by `Add` and have no routines.
constexpr std::size_t TYPE_COUNT = static_cast<std::size_t>(OperationType::And) + 1;

double Truth(bool condition) { return condition ? 1 : 0; }

// Both sides of "&&" have been evaluated by now: no operation has an effect that would show it.
[[gnu::always_inline]] inline double Apply(OperationType type, double left, double right, const Step& step,
                                           const ExpressionCustomParams& context) {
    switch (type) {
        case OperationType::Sum: return left + right;
        case OperationType::Sub: return left - right;
        case OperationType::Product: return left * right;
        // With IEEE doubles a zero operand gives infinity and does not throw, so a division by
        // zero carries on through the formula.
        case OperationType::Reciprocal: return 1 / left;
        case OperationType::Power: return std::pow(left, right);
        case OperationType::Negate: return -left;
        case OperationType::CustomFunction: return step.function(left, right, context);
        case OperationType::GreaterThan: return Truth(left > right);
        case OperationType::LessThan: return Truth(left < right);
        case OperationType::GreaterThanOrEqual: return Truth(left >= right);
        case OperationType::LessThanOrEqual: return Truth(left <= right);
        case OperationType::Equal: return Truth(std::abs(left - right) < EQUAL_TOLERANCE);
        // A number counts as true when it is above 0, so 2 && -1 gives 0.
        case OperationType::And: return Truth(left > 0 && right > 0);
        // These get a step just when they are the whole formula; the step passes its operand on.
        case OperationType::Number:
        case OperationType::Parameter: break;
    }
    return left;
}

double ReadFrom(Source source, const Operand& operand, const double* inputs, const double* results) {
    // The source is a separate argument so that `RunStep` can pass it as a compile-time constant,
    // while `Read` passes the one stored in the operand.
    if (source == Source::Constant) return operand.constant;
    return source == Source::Input ? inputs[operand.index] : results[operand.index];
}

/// One routine for each combination of an operation, its two sources, and whether it is the last.
struct Variant {
    static constexpr std::size_t COUNT = TYPE_COUNT * SOURCE_COUNT * SOURCE_COUNT * 2;

    // The inverse of `Index`. For type number t, a left `Input` (1), a right `Result` (2) and the
    // last step, the index is ((t * 3 + 1) * 3 + 2) * 2 + 1 = 18t + 11, and the divisions and
    // remainders here recover the four parts. The two have to change together, or `Add` would pick
    // a routine for another combination.
    static constexpr Variant At(std::size_t index) {
        return {static_cast<OperationType>(index / 2 / SOURCE_COUNT / SOURCE_COUNT),
                static_cast<Source>(index / 2 / SOURCE_COUNT % SOURCE_COUNT),
                static_cast<Source>(index / 2 % SOURCE_COUNT), index % 2 == 1};
    }

    constexpr std::size_t Index() const {
        const std::size_t typeAndLeft = static_cast<std::size_t>(type) * SOURCE_COUNT + static_cast<std::size_t>(left);
        return (typeAndLeft * SOURCE_COUNT + static_cast<std::size_t>(right)) * 2 + (isLast ? 1 : 0);
    }

    OperationType type;
    Source left;
    Source right;
    bool isLast;
};

template <Variant VARIANT>
double RunStep(const Step* step, const double* inputs, double* results, const ExpressionCustomParams& context) {
    const double left = ReadFrom(VARIANT.left, step->left, inputs, results);
    const double right = ReadFrom(VARIANT.right, step->right, inputs, results);
    // Stored even by the last step, because `Expression::Evaluate` reads results after the run.
    const double value = results[step->resultIndex] = Apply(VARIANT.type, left, right, *step, context);
    if constexpr (VARIANT.isLast) return value;
    // Steps lie side by side in the vector. The `isLast` variant is what ends the chain; without
    // it the run would go past the last step.
    const Step* next = step + 1;
    return next->run(next, inputs, results, context);
}

constexpr auto ROUTINES = []<std::size_t... INDEX>(std::index_sequence<INDEX...>) {
    return std::array<FormulaProgram::Routine, Variant::COUNT>{&RunStep<Variant::At(INDEX)>...};
}(std::make_index_sequence<Variant::COUNT>());

}  // namespace

Operand FormulaProgram::Add(const Operation& operation, Operand left, Operand right, bool isLast) {
    if (operation.Type > OperationType::And)
        throw Error("Unknown operation type: {0}", static_cast<int>(operation.Type));
    const Variant variant{operation.Type, left.source, right.source, isLast};
    // Each step writes one result, so the number of steps so far is both this step's position and
    // its slot. The limit of 36 operations in `Expression` keeps it within the 8 bits of an
    // operand's index.
    const std::size_t resultIndex = _steps.size();
    _steps.push_back({ROUTINES.at(variant.Index()), left, right, resultIndex, operation.FunctionPointer});
    return {Source::Result, static_cast<std::uint8_t>(resultIndex)};
}

double FormulaProgram::Read(const Operand& operand, const double* inputs, const double* results) {
    return ReadFrom(operand.source, operand, inputs, results);
}

}  // namespace hx

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/base/formula/expression.h"

namespace hx {

/// Compiles the text of a formula.
///
/// The language has no conventional grammar. A text is cut at its first bracket or, lacking one, at the leftmost
/// occurrence of the first operator in the order `&& >= <= > < == ^ + - * /`; an operator with nothing on one side
/// takes the operation compiled last. The tables are written for these rules, so they must not be "corrected":
/// - a chain groups to the right: `10-2-3` is 11, but `10-(2)-3` is 5;
/// - `^` is looser than `+`: `2+3^2` is 25;
/// - a call must open its text: `2*(max(a,b))` calls the function, `2*max(a,b)` reads a parameter named "max".
class ExpressionParser {
public:
    /// Throws when an operator lacks an operand, a function lacks an argument, or a capacity is exceeded.
    Expression EvaluateExpression(std::string_view text);

    /// The bracket priority of the first operator, in split order, that the text contains. Lower binds tighter.
    static std::optional<int> HasOperator(std::string_view text);

    /// The index of the bracket that closes the one at `start`, or `npos`.
    static std::size_t FindClosingBracket(std::string_view text, std::size_t start, char open, char close);

private:
    /// Each of these returns the index of the operation that yields its text.
    int Parse(std::string_view text);
    int ParseBracket(std::string_view before, std::string_view inside, std::string_view after);
    int ParseOperator(std::string_view text, int leftIndexOperator);
    int ParseAtom(std::string_view text);

    std::vector<int> ParseParameters(std::string_view text);
    void ListParameter(std::string_view name);
    int Append(Operation operation);
    int LastOperation() const;

    std::vector<Operation> _operations;
    std::vector<Parameter> _parameters;
    int _depth = 0;
};

}  // namespace hx

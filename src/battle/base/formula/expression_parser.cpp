/*
 * Compiles formula text by recursive cutting, appending operations to one flat list. `Parse` trims
 * a text and passes it to `ParseBracket`, `ParseOperator` or `ParseAtom`, which call back into
 * `Parse` for the pieces. The pieces refer to each other by index in `_operations`, and a piece
 * with an empty side picks up an operation compiled earlier. The order in which pieces are
 * compiled therefore decides the meaning, and the root has to be appended last.
 */
#include "battle/base/formula/expression_parser.h"

#include <algorithm>
#include <charconv>
#include <numbers>
#include <utility>

#include "battle/base/formula/expression_functions.h"
#include "engine/core/error.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

constexpr std::size_t MAX_NAME_BYTES = 61;
constexpr std::size_t MAX_BRACKET_ITEMS = 7;
/// Brackets compile to nothing, so the limit on operations alone would not bound the recursion.
constexpr int MAX_DEPTH = 128;
constexpr std::size_t NOT_FOUND = std::string_view::npos;

// The position in `OPERATORS` decides where a text is cut. `bracketPriority` serves another
// purpose: it decides which side of a bracket takes the bracket's value first.
struct Operator {
    std::string_view symbol;
    int bracketPriority;
    Operation (*create)(int left, int right);
};

/// In split order. A two-character operator precedes its one-character prefix.
constexpr Operator OPERATORS[] = {
    {"&&", 6, Operation::CreateAnd},
    {">=", 5, Operation::CreateGreaterThanOrEqual},
    {"<=", 5, Operation::CreateLessThanOrEqual},
    {">", 5, Operation::CreateGreaterThan},
    {"<", 5, Operation::CreateLessThan},
    {"==", 4, Operation::CreateEqual},
    {"^", 2, Operation::CreatePower},
    {"+", 1, Operation::CreateSum},
    {"-", 1, Operation::CreateSub},
    {"*", 0, Operation::CreateProduct},
    {"/", 0, Operation::CreateProduct},  // of the left operand and the right one's reciprocal
};

// Table order wins over position in the text: "a*b+c" yields "+", so the product becomes its left
// operand.
const Operator* FirstOperatorIn(std::string_view text) {
    for (const Operator& candidate : OPERATORS) {
        if (text.find(candidate.symbol) != NOT_FOUND) return &candidate;
    }
    return nullptr;
}

std::optional<float> ConstantNamed(std::string_view name) {
    if (name == "e") return std::numbers::e_v<float>;
    if (name == "pi") return std::numbers::pi_v<float>;
    return std::nullopt;
}

/// Only decimal notation counts: "inf" and "nan" are names. A sign never gets here, being an operator.
std::optional<float> NumberIn(std::string_view text) {
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;
    float value = 0;
    const char* const textEnd = text.data() + text.size();
    const auto [numberEnd, error] = std::from_chars(text.data(), textEnd, value);
    // The number has to fill the whole text. "2x" stops at the x and is left to be read as a name.
    if (numberEnd != textEnd) return std::nullopt;
    if (error != std::errc()) throw Error("The number {0} is out of range.", text);
    return value;
}

}  // namespace

// The reset lets one parser compile several formulas, even after a throw that left `_depth`
// raised.
Expression ExpressionParser::EvaluateExpression(std::string_view text) {
    *this = {};
    Parse(text);
    return {std::move(_operations), std::move(_parameters)};
}

std::optional<int> ExpressionParser::HasOperator(std::string_view text) {
    const Operator* found = FirstOperatorIn(text);
    // A priority of 0, as for "*", still counts as found; callers that want a yes or no test the
    // optional and not its number.
    return found != nullptr ? std::optional(found->bracketPriority) : std::nullopt;
}

std::size_t ExpressionParser::FindClosingBracket(std::string_view text, std::size_t start, char open, char close) {
    int depth = 0;
    // When `start` is `npos`, because the text has no bracket, the loop does not run and the
    // result is `npos` too.
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == open) ++depth;
        if (text[i] == close && --depth == 0) return i;
    }
    return NOT_FOUND;
}

int ExpressionParser::Parse(std::string_view text) {
    if (++_depth > MAX_DEPTH) throw Error("A formula nests at most {0} deep.", MAX_DEPTH);
    text = Trim(text);
    const std::size_t open = text.find('(');
    const std::size_t close = FindClosingBracket(text, open, '(', ')');

    int result = 0;
    if (close != NOT_FOUND) {
        result = ParseBracket(Trim(text.substr(0, open)), text.substr(open + 1, close - open - 1),
                              Trim(text.substr(close + 1)));
    } else if (HasOperator(text)) {
        // A text that starts with an operator continues what was compiled before it. In "(a)-3"
        // the rest "-3" takes the bracket's value as its left operand.
        result = ParseOperator(text, LastOperation());
    } else {
        result = ParseAtom(text);
    }
    --_depth;
    return result;
}

int ExpressionParser::ParseBracket(std::string_view before, std::string_view inside, std::string_view after) {
    // Has to be read before the bracket's contents are compiled. In "(a)*(b)" it is the index of
    // a, which the "*" before the second bracket needs as its left operand.
    const int lastBeforeBracket = LastOperation();
    std::vector<int> arguments = ParseParameters(inside);

    if (const ExpressionFunction* function = ExpressionFunction::Find(before)) {
        if (arguments.size() < function->argumentCount)
            throw Error("{0} takes {1} arguments.", before, function->argumentCount);
        Append(Operation::CreateCustomFunction(before, function->entry, std::move(arguments)));
    } else if (const std::optional<int> priorityBefore = HasOperator(before)) {
        const std::optional<int> priorityAfter = HasOperator(after);
        // The tighter side is compiled first. In "1+(2)*3" the "*3" has priority 0 against 1 for
        // "1+", so the two are swapped: "*3" takes the 2 and gives 6, then "1+" takes that 6 on
        // its right and gives 7.
        if (priorityAfter && *priorityAfter < *priorityBefore) std::swap(before, after);
        ParseOperator(before, lastBeforeBracket >= 0 ? lastBeforeBracket : LastOperation());
    } else if (!before.empty()) {
        ListParameter(before);
        Append(Operation::CreateParameter(before));
    }

    if (!after.empty()) Parse(after);
    return LastOperation();
}

int ExpressionParser::ParseOperator(std::string_view text, int leftIndexOperator) {
    const Operator* split = FirstOperatorIn(text);
    if (split == nullptr) throw Error("Invalid expression: {0}", text);
    const std::size_t position = text.find(split->symbol);
    const std::string_view leftText = Trim(text.substr(0, position));
    const std::string_view rightText = Trim(text.substr(position + split->symbol.size()));

    // Read before the left side is compiled, so that an empty right side means the operation
    // before this text. In "10-(2)" the 2 is compiled first and "10-" finds it here; reading it
    // later would find the 10.
    const int lastBeforeSplit = LastOperation();
    const int left = leftText.empty() ? leftIndexOperator : Parse(leftText);
    int right = rightText.empty() ? lastBeforeSplit : Parse(rightText);

    // A negative index means that the left side is empty and there was no earlier operation to
    // take. "-5" then becomes a negation and "/4" a bare reciprocal, 0.25. Other operators keep
    // the -1, and the `Expression` constructor throws on it.
    const bool opensFormula = left < 0;
    if (split->symbol == "-" && opensFormula) return Append(Operation::CreateNegate(right));
    if (split->symbol == "/") {
        // Division takes two operations: "8/2" becomes the reciprocal 0.5 and then the product 8 *
        // 0.5 = 4. Both count towards the limit.
        right = Append(Operation::CreateReciprocal(right));
        if (opensFormula) return right;
    }
    return Append(split->create(left, right));
}

int ExpressionParser::ParseAtom(std::string_view text) {
    // Constants are tested first, so "e" and "pi" cannot name parameters.
    if (const std::optional<float> constant = ConstantNamed(text)) return Append(Operation::CreateNumber(*constant));
    if (const std::optional<float> number = NumberIn(text)) return Append(Operation::CreateNumber(*number));
    // A repeated name shares one entry: "a*a" lists one parameter but appends three operations.
    if (std::ranges::find(_parameters, text, &Parameter::Name) == _parameters.end()) ListParameter(text);
    return Append(Operation::CreateParameter(text));
}

std::vector<int> ExpressionParser::ParseParameters(std::string_view text) {
    std::vector<int> results;
    std::size_t itemStart = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')') --depth;
        // Commas inside an inner bracket belong to the inner call: "a,min(b,c)" is cut into "a"
        // and "min(b,c)".
        if (text[i] != ',' || depth != 0) continue;
        results.push_back(Parse(text.substr(itemStart, i - itemStart)));
        itemStart = i + 1;
    }
    results.push_back(Parse(text.substr(itemStart)));
    if (results.size() > MAX_BRACKET_ITEMS) throw Error("A bracket holds at most {0} items.", MAX_BRACKET_ITEMS);
    return results;
}

void ExpressionParser::ListParameter(std::string_view name) {
    if (name.size() > MAX_NAME_BYTES) throw Error("A name has at most {0} bytes.", MAX_NAME_BYTES);
    _parameters.emplace_back(name);
}

int ExpressionParser::Append(Operation operation) {
    // Tested before growing, so a text that is too long stops at the first operation over the
    // limit.
    if (_operations.size() == Expression::MAX_OPERATIONS) {
        throw Error("A formula has at most {0} operations.", Expression::MAX_OPERATIONS);
    }
    _operations.push_back(std::move(operation));
    return LastOperation();
}

// Gives -1 for an empty list, the mark for a missing operand. The cast comes before the
// subtraction because an unsigned 0 - 1 would wrap.
int ExpressionParser::LastOperation() const { return static_cast<int>(_operations.size()) - 1; }

}  // namespace hx

/*
 * Expands the `$` mentions and pattern uses in a tree of source nodes into plain data. Define
 * fills the table of definitions, and Expand and Apply read it without changing it, so definitions
 * have to be in place before the first use. Expand walks the tree and calls itself through
 * ExpandChildren, Instantiate and ValueOf, with a Scope that carries the current arguments and the
 * depth. Nodes keep the file and line they came from, so that failures can point at the source.
 */
#include "packer/importers/tables/patterns.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text_utils.h"

namespace hx {
namespace {

// Each use of a pattern or a named value goes one deeper. A definition that leads back to itself
// would recurse without end, and this limit turns it into an error at a node.
constexpr int MAX_DEPTH = 64;

/// A `$name` or `$(name)` within a text.
struct Mention {
    std::string_view name;
    size_t end = 0;
};

// Brackets let a name stand right before a letter or digit. In `x$(ab)c` the dollar is at 1, the
// name is `ab` and end is 6, the position of `c`. Without brackets the name runs to the first
// character that is not a letter or digit, so an underscore ends it. The name is a view into the
// text, which has to outlive it.
Mention ReadMention(std::string_view text, size_t dollar) {
    const bool isBracketed = text.substr(dollar + 1).starts_with('(');
    const size_t start = dollar + (isBracketed ? 2 : 1);
    size_t end = start;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    return {text.substr(start, end - start), isBracketed ? std::min(end + 1, text.size()) : end};
}

}  // namespace

DataNode ScalarAt(const DataNode& original, std::string text) {
    return {.kind = DataNode::Kind::Scalar,
            .key = original.key,
            .text = std::move(text),
            .children = {},
            .file = original.file,
            .line = original.line};
}

void SetEntry(DataNode& map, DataNode entry) {
    const auto existing = std::ranges::find(map.children, entry.key, &DataNode::key);
    (existing == map.children.end() ? map.children.emplace_back() : *existing) = std::move(entry);
}

void Patterns::Define(const DataNode& definition) {
    const std::string_view signature = definition.key;
    const size_t open = signature.find('(');
    const std::string name(Trim(signature.substr(0, open)));
    if (const auto existing = _definitions.find(name); existing != _definitions.end()) {
        definition.Fail("\"{0}\" is already defined at {1}", name, existing->second.body.Where());
    }

    std::vector<Parameter> parameters;
    if (open != std::string_view::npos) {
        if (!signature.ends_with(')')) definition.Fail("the parameters of \"{0}\" lack their closing bracket", name);
        // The length leaves out both brackets: `f(a,b=1)` has 8 characters with the opening one at
        // 1, so 8 - 1 - 2 = 5 characters remain, `a,b=1`.
        parameters = ReadParameters(signature.substr(open + 1, signature.size() - open - 2), definition);
    }
    // The body is the entry itself and keeps the whole signature as its key, which the messages in
    // Instantiate show.
    _definitions.emplace(name, Definition{std::move(parameters), definition});
}

std::vector<Patterns::Parameter> Patterns::ReadParameters(std::string_view list, const DataNode& definition) {
    std::vector<Parameter> parameters;
    for (const std::string_view declaration : Split(list, ',')) {
        const size_t equals = declaration.find('=');
        Parameter& parameter = parameters.emplace_back();
        parameter.name = Trim(declaration.substr(0, equals));
        // `a` is required, `b=` may be left out and then has no value, and `c=1` falls back to 1.
        // The fallback takes the definition's place in the source, so mistakes in it are reported
        // there.
        parameter.isRequired = equals == std::string_view::npos;
        const std::string_view fallback = parameter.isRequired ? "" : Trim(declaration.substr(equals + 1));
        if (!fallback.empty()) parameter.fallback = ScalarAt(definition, std::string(fallback));
    }
    return parameters;
}

bool Patterns::IsPattern(std::string_view name) const {
    const auto found = _definitions.find(name);
    return found != _definitions.end() && !found->second.parameters.empty();
}

// The name must be defined, since at() throws otherwise; ask IsPattern first. The first parameter
// is not special here: it has to be given under its own name.
DataNode Patterns::Apply(std::string_view name, const DataNode& arguments) const {
    if (!arguments.IsMap()) arguments.Fail("expected the arguments of \"{0}\"", name);
    return Instantiate(_definitions.at(std::string(name)), Expand(arguments), 0);
}

DataNode Patterns::Expand(const DataNode& node, const Scope& scope) const {
    if (scope.depth > MAX_DEPTH) node.Fail("this is defined in terms of itself");
    if (node.IsScalar()) return ExpandScalar(node, scope);

    // The arguments are expanded before the pattern is applied, in the scope of the one who uses
    // it. A `$name` in them therefore means the user's value, not a parameter of the pattern.
    DataNode expanded = ExpandChildren(node, scope);
    if (!node.IsMap() || node.children.empty() || !IsPattern(node.children.front().key)) return expanded;

    const std::string& name = node.children.front().key;
    const Definition& pattern = _definitions.at(name);
    // ExpandChildren has dropped the first entry if it came out empty, and then the whole use
    // yields nothing.
    if (!expanded.Find(name)) return {};
    // Instantiate looks arguments up by parameter name. For `hit(power, size=1)`, the use `hit: 3,
    // size: 2` becomes `power: 3, size: 2`.
    expanded.children.front().key = pattern.parameters.front().name;
    return Instantiate(pattern, std::move(expanded), scope.depth);
}

DataNode Patterns::ExpandScalar(const DataNode& scalar, const Scope& scope) const {
    const std::string_view text = scalar.text;
    std::string expanded;
    size_t position = 0;
    for (size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$', position)) {
        const Mention mention = ReadMention(text, dollar);
        DataNode value = ValueOf(mention.name, scalar, scope);
        // A text that is nothing but one mention gives the value itself, so a map or list can be
        // passed on. In a longer text the value is joined in as text.
        if (dollar == 0 && mention.end == text.size()) return value;
        if (value.IsNull()) return value;
        expanded.append(text.substr(position, dollar - position)).append(value.AsText());
        // The search goes on in the original text after the mention, so a dollar in the inserted
        // value is not expanded again.
        position = mention.end;
    }
    return ScalarAt(scalar, expanded.append(text.substr(position)));
}

DataNode Patterns::ExpandChildren(const DataNode& parent, const Scope& scope) const {
    // Starts from an empty scalar to take over the key and source position, and then gets the
    // parent's kind.
    DataNode expanded = ScalarAt(parent, "");
    expanded.kind = parent.kind;
    for (const DataNode& child : parent.children) {
        DataNode value = Expand(child, scope);
        value.key = child.key;
        if (parent.IsList() && value.IsList()) {
            std::ranges::move(value.children, std::back_inserter(expanded.children));
        } else if (!value.IsNull()) {
            expanded.children.push_back(std::move(value));
        }
    }
    return expanded;
}

// Parameters are settled in the order declared, and a fallback is expanded with those settled so
// far: in `f(a, b=$a)` b takes the value of a. Given arguments are removed as they are used, so
// what remains at the end are the extras. Arguments that were empty have already dropped out, so
// they get the fallback or count as missing.
DataNode Patterns::Instantiate(const Definition& pattern, DataNode arguments, int depth) const {
    Scope scope{.arguments = {}, .depth = depth + 1};
    for (const Parameter& parameter : pattern.parameters) {
        const auto given = std::ranges::find(arguments.children, parameter.name, &DataNode::key);
        if (given != arguments.children.end()) {
            scope.arguments[parameter.name] = std::move(*given);
            arguments.children.erase(given);
        } else if (parameter.isRequired) {
            arguments.Fail("{0} needs \"{1}\"", pattern.body.key, parameter.name);
        } else {
            scope.arguments.emplace(parameter.name, Expand(parameter.fallback, scope));
        }
    }

    DataNode result = Expand(pattern.body, scope);
    // A mistake in the whole of a row is more likely in this use than in the pattern.
    result.file = arguments.file;
    result.line = arguments.line;
    for (DataNode& extra : arguments.children) {
        if (!result.IsMap()) extra.Fail("{0} has no parameter \"{1}\"", pattern.body.key, extra.key);
        SetEntry(result, std::move(extra));
    }
    return result;
}

// An argument hides a defined value of the same name. A defined value is expanded with an empty
// scope, so it cannot see the arguments of the pattern that mentions it.
DataNode Patterns::ValueOf(std::string_view name, const DataNode& user, const Scope& scope) const {
    if (const auto argument = scope.arguments.find(name); argument != scope.arguments.end()) return argument->second;
    const auto definition = _definitions.find(name);
    if (definition == _definitions.end() || !definition->second.parameters.empty())
        user.Fail("there is no value \"{0}\"", name);
    return Expand(definition->second.body, {.arguments = {}, .depth = scope.depth + 1});
}

}  // namespace hx

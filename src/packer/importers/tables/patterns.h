#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_node.h"

namespace hx {

/// The named values and patterns that the table sources define, and their expansion.
///
/// `$name` stands for a value, and `$name` or `$(name)` inside a text for that value's text. A map whose first key
/// names a pattern is a use of it: that entry gives the first parameter, entries named after parameters give those, and
/// any others are laid over the result. Empty entries drop out, as do texts that mention an empty value and uses whose
/// first argument is empty. A list within a list is spliced in.
class Patterns {
public:
    /// The entry's key is `name` for a value, or `name(required, optional=, defaulted=1)` for a pattern.
    void Define(const DataNode& definition);

    bool IsPattern(std::string_view name) const;

    DataNode Expand(const DataNode& node) const { return Expand(node, {}); }

    /// Uses a pattern with all its arguments given by name, as the entries of a map.
    DataNode Apply(std::string_view name, const DataNode& arguments) const;

private:
    struct Parameter {
        std::string name;
        bool isRequired = true;
        DataNode fallback;
    };

    struct Definition {
        std::vector<Parameter> parameters;
        DataNode body;
    };

    /// The arguments of the pattern that is being expanded.
    struct Scope {
        std::map<std::string, DataNode, std::less<>> arguments;
        int depth = 0;
    };

    static std::vector<Parameter> ReadParameters(std::string_view list, const DataNode& definition);

    DataNode Expand(const DataNode& node, const Scope& scope) const;
    DataNode ExpandScalar(const DataNode& scalar, const Scope& scope) const;
    DataNode ExpandChildren(const DataNode& parent, const Scope& scope) const;
    DataNode Instantiate(const Definition& pattern, DataNode arguments, int depth) const;
    DataNode ValueOf(std::string_view name, const DataNode& user, const Scope& scope) const;

    std::map<std::string, Definition, std::less<>> _definitions;
};

/// A scalar that stands in the place of `original`, under its key.
DataNode ScalarAt(const DataNode& original, std::string text);

/// Puts an entry into a map, in the place of the one with the same key or else at the end.
void SetEntry(DataNode& map, DataNode entry);

}  // namespace hx

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace hx {

/// A mistake in content, whose message begins with its file and line.
class DataError : public Error {
public:
    using Error::Error;
};

/// A node of a content document: nothing, a scalar, a list or a map. It remembers where it was written.
/// The accessors throw a DataError when the node has another shape.
struct DataNode {
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    /// The packed form in which the package holds documents.
    static DataNode Decode(std::string_view bytes);
    std::string Encode() const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The map's entry of that key, or null.
    const DataNode* Find(std::string_view name) const;
    const DataNode& Require(std::string_view name) const;
    /// The entries of a map, in the order written; none for an empty node.
    const std::vector<DataNode>& Entries() const;
    /// The items of a list; none for an empty node.
    const std::vector<DataNode>& Items() const;

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    /// A list of numbers; a single number stands for all components.
    Vec2 AsVec2() const;
    /// As AsVec2; with two numbers, z is the given one.
    Vec3 AsVec3(float defaultZ = 0) const;
    Vec4 AsVec4() const;
    /// What Color::Parse reads, or three or four numbers from 0 to 1.
    Color AsColor() const;

    /// "file:line".
    std::string Where() const;

    template <class... Args>
    [[noreturn]] void Fail(std::string_view pattern, const Args&... arguments) const {
        throw DataError("{0}: {1}", Where(), Format(pattern, arguments...));
    }

    Kind kind = Kind::Null;
    /// Set on the entries of a map.
    std::string key;
    std::string text;
    std::vector<DataNode> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace hx

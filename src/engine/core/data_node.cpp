/*
 * Packs a tree of document nodes into bytes and back, and reads checked values out of it. The
 * packed form is the file's name and then the root, each node ahead of its children; decoding
 * gives the whole tree one shared file name. The accessors check a node's shape before parsing its
 * text, and a mismatch ends in Fail, which names the node's file and line.
 */
#include "engine/core/data_node.h"

#include <algorithm>

#include "engine/core/bytes.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

constexpr int MAX_DEPTH = 128;

// ReadNode takes the parts back in exactly this order and width, so a change to one needs the same
// change to the other.
void WriteNode(ByteWriter& writer, const DataNode& node) {
    writer.Write(node.kind);
    writer.Write(node.line);
    writer.WriteText(node.key);
    writer.WriteText(node.text);
    writer.WriteCount(node.children.size());
    for (const DataNode& child : node.children) WriteNode(writer, child);
}

DataNode ReadNode(ByteReader& reader, const std::shared_ptr<const std::string>& file, int depth) {
    DataNode node;
    node.file = file;
    node.kind = reader.Read<DataNode::Kind>();
    // Checked before descending, as damaged bytes could otherwise recurse until the stack runs
    // out. The root has depth 0, so 128 levels may lie below it.
    if (depth > MAX_DEPTH || node.kind > DataNode::Kind::Map) throw Error("{0}: the document is damaged", *file);
    node.line = reader.Read<int>();
    node.key = reader.ReadText();
    node.text = reader.ReadText();
    for (size_t left = reader.ReadCount(); left > 0; --left) node.children.push_back(ReadNode(reader, file, depth + 1));
    return node;
}

template <class T>
T Expect(const DataNode& node, const std::optional<T>& value, std::string_view what) {
    if (!value) node.Fail("\"{0}\" is not {1}", node.text, what);
    return *value;
}

// `numbers` comes in holding the defaults, and a list overwrites only as many components as it
// has: [1, 2] with a default of 5 gives AsVec3 (1, 2, 5). A scalar 3 fills all four. An empty node
// counts as a list of none and fails.
Vec4 ReadNumbers(const DataNode& node, int least, int most, Vec4 numbers) {
    if (node.IsScalar()) return Vec4(node.AsFloat());
    const auto count = static_cast<int>(node.Items().size());
    if (count < least || count > most) node.Fail("expected {0} numbers, not {1}", most, count);
    for (int i = 0; i < count; ++i) numbers[i] = node.children[i].AsFloat();
    return numbers;
}

}  // namespace

DataNode DataNode::Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    const auto fileName = std::make_shared<const std::string>(reader.ReadText());
    return ReadNode(reader, fileName, 0);
}

std::string DataNode::Encode() const {
    ByteWriter writer;
    writer.WriteText(file ? *file : "");
    WriteNode(writer, *this);
    return writer.Take();
}

// With a repeated key the first entry wins. The pointer leads into `children`, so it holds only
// until that vector changes.
const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(Entries(), name, &DataNode::key);
    return found == children.end() ? nullptr : &*found;
}

const DataNode& DataNode::Require(std::string_view name) const {
    const DataNode* entry = Find(name);
    if (!entry) Fail("\"{0}\" is missing", name);
    return *entry;
}

const std::vector<DataNode>& DataNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
    return children;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::string& DataNode::AsText() const {
    if (!IsScalar() && !IsNull()) Fail("expected a single value");
    return text;
}

bool DataNode::AsBool() const {
    if (AsText() != "true" && text != "false") Fail("\"{0}\" is neither true nor false", text);
    return text == "true";
}

int DataNode::AsInt() const { return Expect(*this, ParseInt(AsText()), "a whole number"); }
int64_t DataNode::AsLong() const { return Expect(*this, ParseLong(AsText()), "a whole number"); }
float DataNode::AsFloat() const { return Expect(*this, ParseFloat(AsText()), "a number"); }
double DataNode::AsDouble() const { return Expect(*this, ParseDouble(AsText()), "a number"); }
Vec2 DataNode::AsVec2() const { return {ReadNumbers(*this, 2, 2, Vec4(0))}; }
Vec3 DataNode::AsVec3(float defaultZ) const { return {ReadNumbers(*this, 2, 3, Vec4(defaultZ))}; }
Vec4 DataNode::AsVec4() const { return ReadNumbers(*this, 4, 4, Vec4(0)); }

// A scalar goes to Color::Parse and is not spread over the channels; a list of three leaves alpha
// at 1.
Color DataNode::AsColor() const {
    if (!IsList()) return Expect(*this, Color::Parse(AsText()), "a colour (put quotes around a #)");
    const Vec4 channels = ReadNumbers(*this, 3, 4, Vec4(1));
    return {channels.x, channels.y, channels.z, channels.w};
}

std::string DataNode::Where() const { return Format("{0}:{1}", file ? *file : "?", line); }

}  // namespace hx

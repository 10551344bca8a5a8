/*
 * Copies the node tree of yaml-cpp into DataNodes by recursion, giving each the file and line that
 * an error message needs. Maps take a further step, which refuses repeated keys and folds in
 * merged entries. The library's own exceptions leave as DataError, so a caller has one kind to
 * catch.
 */
#include "packer/yaml/yaml_reader.h"

#include <set>

#include <yaml-cpp/yaml.h>

namespace hx {
namespace {

constexpr int MAX_DEPTH = 100;
constexpr std::string_view MERGE_KEY = "<<";

class Converter {
public:
    explicit Converter(const std::string& fileName) : _file(std::make_shared<const std::string>(fileName)) {}

    DataNode Convert(const YAML::Node& source, int depth) const {
        DataNode node;
        node.file = _file;
        // yaml-cpp counts lines from 0.
        node.line = source.Mark().line + 1;
        // An alias within its own anchor would recurse without end; the limit stops it, provided
        // that Fail throws.
        if (depth > MAX_DEPTH) node.Fail("this is nested too deeply, or contains itself");
        if (source.IsScalar()) {
            node.kind = DataNode::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind = DataNode::Kind::List;
            for (const YAML::Node& item : source) node.children.push_back(Convert(item, depth + 1));
        } else if (source.IsMap()) {
            node.kind = DataNode::Kind::Map;
            ConvertEntries(source, node, depth);
        }
        return node;
    }

private:
    void ConvertEntries(const YAML::Node& source, DataNode& map, int depth) const {
        std::set<std::string> keys;
        DataNode merged;
        for (const auto& pair : source) {
            DataNode entry = Convert(pair.second, depth + 1);
            entry.key = pair.first.IsNull() ? "null" : pair.first.Scalar();
            // The key's line replaces the value's, since a nested value may begin further down.
            entry.line = pair.first.Mark().line + 1;
            if (!keys.insert(entry.key).second) entry.Fail("\"{0}\" stands here twice", entry.key);
            (entry.key == MERGE_KEY ? merged : map.children.emplace_back()) = std::move(entry);
        }
        // The map's own keys are already in the set, so they win over merged ones, and an earlier
        // base wins over a later one. With a: 1 and a merge of {a: 2, b: 3} and {b: 4}, the result
        // is a: 1, b: 3. A single base is treated as a list of one.
        for (const DataNode& base : merged.IsList() ? std::span(merged.children) : std::span(&merged, 1)) {
            for (const DataNode& entry : base.Entries()) {
                if (keys.insert(entry.key).second) map.children.push_back(entry);
            }
        }
    }

    // Shared by the nodes, which may outlive the converter.
    std::shared_ptr<const std::string> _file;
};

}  // namespace

DataNode ParseYaml(const std::string& text, const std::string& fileName) {
    try {
        return Converter(fileName).Convert(YAML::Load(text), 0);
    } catch (const YAML::Exception& error) {
        throw DataError("{0}:{1}: {2}", fileName, error.mark.line + 1, error.msg);
    }
}

}  // namespace hx

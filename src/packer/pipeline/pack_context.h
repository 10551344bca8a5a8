#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/data_node.h"

namespace hx {

/// A file under content/.
struct SourceFile {
    std::filesystem::path path;
    /// As messages show it: "content/art/UI/Kit.svg".
    std::string name;
    /// The path within its folder, without the suffix: "UI/Kit".
    std::string stem;
};

struct PackedAsset {
    std::string location;
    /// The KIND of the class that decodes it.
    std::string kind;
    std::string bytes;
};

/// What the steps of one run of the packer share: the sources, the cache, the assets so far and the mistakes found.
/// Safe on any thread.
class PackContext {
public:
    using Conversion = std::function<std::vector<PackedAsset>()>;

    PackContext(std::filesystem::path contentFolder, std::filesystem::path cacheFolder);

    const std::filesystem::path& ContentFolder() const { return _contentFolder; }
    /// The files below a folder of content/ whose names end in the suffix, in alphabetical order.
    std::vector<SourceFile> Sources(std::string_view folder, std::string_view suffix) const;
    /// Parsed once for each version of the file.
    DataNode ReadYaml(const SourceFile& source) const;

    /// The result of the conversion, which runs only if it has not run on these inputs before.
    /// The inputs are all that the result depends on: the importer's name and version, the source's name, its bytes.
    std::vector<PackedAsset> Cached(const std::vector<std::string_view>& inputs, const Conversion& convert) const;

    /// The origin is the source that a message about the asset names. Two assets at one location are a mistake.
    void Add(PackedAsset asset, const std::string& origin);
    void Add(std::vector<PackedAsset> assets, const std::string& origin);

    /// Imports the files on all cores. An exception is reported as a mistake in its file.
    void Import(const std::vector<SourceFile>& sources, const std::function<void(const SourceFile&)>& import);
    /// Reports an exception as a mistake in the origin, unless it names its own place. Returns whether there was none.
    bool Try(const std::string& origin, const std::function<void()>& action);
    void Report(std::string mistake);

    struct Added {
        PackedAsset asset;
        std::string origin;
    };

    /// By location. Not while an import is running.
    const std::map<std::string, Added>& Assets() const { return _assets; }
    /// Sorted, and each once.
    std::vector<std::string> Mistakes() const;

private:
    std::filesystem::path _contentFolder;
    std::filesystem::path _cacheFolder;
    mutable std::recursive_mutex _mutex;
    std::map<std::string, Added> _assets;
    std::vector<std::string> _mistakes;
};

}  // namespace hx

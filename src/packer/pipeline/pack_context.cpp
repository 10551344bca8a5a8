/*
 * Gives the pack steps their sources, a cache on disk and a common place for assets and mistakes.
 * Import spreads the files over threads and wraps each in Try, so a file that fails becomes a
 * mistake while the others go on. A cache file is named by the hash of its inputs: changed inputs
 * lead to another name, and no entry has to be invalidated. Conversions only return their assets;
 * it is Add that puts them among the results, under the mutex that also guards the mistakes.
 */
#include "packer/pipeline/pack_context.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>

#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "engine/core/jobs.h"
#include "packer/yaml/yaml_reader.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

std::string CacheName(const std::vector<std::string_view>& inputs) {
    uint64_t hash = HASH_START;
    // The length goes in ahead of each input to keep the borders between them. Otherwise "ab", "c"
    // and "a", "bc" would both be hashed as "abc" and share a cache file.
    for (const std::string_view input : inputs) hash = HashBytes(input, HashBytes(ToText(input.size()), hash));
    return Format("{0:x16}", hash);
}

std::optional<std::vector<PackedAsset>> ReadCache(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    try {
        const std::string bytes = ReadFile(file);
        ByteReader reader(bytes);
        // Count and fields are read in the order in which WriteCache writes them. A change to this
        // layout has to be made in both, and files in the old layout would still be found under
        // the same names.
        std::vector<PackedAsset> assets(reader.ReadCount());
        for (PackedAsset& asset : assets) {
            asset.location = reader.ReadText();
            asset.kind = reader.ReadText();
            asset.bytes = reader.ReadText();
        }
        return assets;
    } catch (const Error&) {
        return std::nullopt;  // cut short by a crash: it is made anew
    }
}

/// Several packers may share a cache, so each writes under a name of its own and then renames.
void WriteCache(const fs::path& file, const std::vector<PackedAsset>& assets) {
    ByteWriter writer;
    writer.WriteCount(assets.size());
    for (const PackedAsset& asset : assets) {
        writer.WriteText(asset.location);
        writer.WriteText(asset.kind);
        writer.WriteText(asset.bytes);
    }
    const fs::path temporary = Format("{0}.{1:x}", file.string(), std::random_device()());
    // The flush is part of the test, so a full disk shows up here as a failed stream. The file is
    // closed by the end of the condition, before it is renamed.
    if (!(std::ofstream(temporary, std::ios::binary) << writer.Take() << std::flush)) {
        throw Error("Cannot write {0}", temporary.string());
    }
    // The final name appears only once the contents are complete, so another packer does not find
    // a half-written file under it.
    fs::rename(temporary, file);
}

}  // namespace

PackContext::PackContext(fs::path contentFolder, fs::path cacheFolder)
    : _contentFolder(std::move(contentFolder)), _cacheFolder(std::move(cacheFolder)) {
    if (!fs::is_directory(_contentFolder)) throw Error("There is no folder {0}", _contentFolder.string());
    fs::create_directories(_cacheFolder);
}

std::vector<SourceFile> PackContext::Sources(std::string_view folder, std::string_view suffix) const {
    const fs::path root = _contentFolder / folder;
    std::vector<SourceFile> sources;
    // A missing folder means no sources; the iterator would throw.
    if (!fs::is_directory(root)) return sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = entry.path().lexically_relative(root).string();
        if (!entry.is_regular_file() || !relative.ends_with(suffix)) continue;
        // The name begins with "content/" wherever the folder really lies, so messages do not
        // depend on its path.
        sources.push_back({entry.path(), Format("content/{0}/{1}", folder, relative),
                           relative.substr(0, relative.size() - suffix.size())});
    }
    // The file system lists files in no fixed order.
    std::ranges::sort(sources, {}, &SourceFile::name);
    return sources;
}

DataNode PackContext::ReadYaml(const SourceFile& source) const {
    const std::string text = ReadFile(source.path);
    // The cache stores assets, so the encoded document travels as the bytes of a single one
    // without location or kind. If parsing throws, nothing is cached and the file is parsed again
    // next time.
    const auto parse = [&] { return std::vector<PackedAsset>{{.bytes = ParseYaml(text, source.name).Encode()}}; };
    return DataNode::Decode(Cached({"yaml 1", source.name, text}, parse).at(0).bytes);
}

std::vector<PackedAsset> PackContext::Cached(const std::vector<std::string_view>& inputs,
                                             const Conversion& convert) const {
    const fs::path file = _cacheFolder / CacheName(inputs);
    if (auto cached = ReadCache(file)) return std::move(*cached);
    std::vector<PackedAsset> assets = convert();
    WriteCache(file, assets);
    return assets;
}

void PackContext::Add(PackedAsset asset, const std::string& origin) {
    // Report below locks the same mutex while it is held here, which is why the mutex is
    // recursive.
    const std::scoped_lock lock(_mutex);
    // The location is copied into the map as its key before the asset is moved. If the place is
    // taken, the first asset stays and the new one is dropped with a report.
    const auto [place, isNew] = _assets.try_emplace(asset.location);
    if (isNew) {
        place->second = {std::move(asset), origin};
    } else {
        Report(Format("{0}: {1} also comes from {2}", origin, asset.location, place->second.origin));
    }
}

void PackContext::Add(std::vector<PackedAsset> assets, const std::string& origin) {
    for (PackedAsset& asset : assets) Add(std::move(asset), origin);
}

void PackContext::Import(const std::vector<SourceFile>& sources, const std::function<void(const SourceFile&)>& import) {
    // Each call gets a range of one file, so the end can be ignored. With a larger grain than 1,
    // the rest of each range would be skipped.
    ParallelFor(sources.size(), 1,
                [&](size_t index, size_t /*end*/) { Try(sources[index].name, [&] { import(sources[index]); }); });
}

bool PackContext::Try(const std::string& origin, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const DataError& error) {
        // The message already says where the mistake is, so the origin is not put in front.
        Report(error.what());
    } catch (const std::exception& error) {
        Report(Format("{0}: {1}", origin, error.what()));
    }
    return false;
}

void PackContext::Report(std::string mistake) {
    const std::scoped_lock lock(_mutex);
    _mistakes.push_back(std::move(mistake));
}

std::vector<std::string> PackContext::Mistakes() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> mistakes = _mistakes;
    std::ranges::sort(mistakes);
    // Unique drops only equal neighbours, so the sort has to come first: b, a, b becomes a, b.
    mistakes.erase(std::unique(mistakes.begin(), mistakes.end()), mistakes.end());
    return mistakes;
}

}  // namespace hx

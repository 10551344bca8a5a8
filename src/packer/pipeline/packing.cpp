/*
 * Runs the pack steps stage by stage and writes the result as bundles with a manifest. After each
 * stage its new assets go into the default package, where the later stages and the game's loaders
 * find them. For writing, assets are grouped, and each group becomes a bundle named by the group
 * and the checksum of its contents. An unchanged bundle therefore keeps its name and is not
 * written again.
 */
#include "packer/pipeline/packing.h"

#include <map>
#include <set>

#include "app/base/assets/bundle_mask.h"
#include "engine/assets/package.h"
#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "packer/pipeline/pack_step.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BUNDLE_EXTENSION = ".bundle";
/// A bundle is read whole, so an asset of this size gets one of its own.
constexpr size_t LARGE_ASSET_BYTES = size_t{128} * 1024;

using StepListener = std::function<void(std::string_view)>;

void RunStage(PackContext& context, PackStage stage, const StepListener& onStep) {
    for (const PackStep& step : PackStep::OfStage(stage)) {
        onStep(step.name);
        // A step that throws is reported under its own name, and the next one still runs.
        context.Try(std::string(step.name), [&] { step.run(context); });
    }
    Package& package = Package::Default();
    for (const auto& [location, added] : context.Assets()) {
        // The context holds the assets of all stages so far, so those of earlier stages are
        // already in the package.
        if (!package.Contains(location)) package.Add(location, added.asset.kind, added.asset.bytes);
    }
}

void LoadEveryAsset(PackContext& context) {
    for (const auto& entry : context.Assets()) {
        // A failure to load is reported against the source that the asset came from.
        context.Try(entry.second.origin, [&] { Package::Default().LoadAny(entry.first); });
    }
}

/// Assets of one kind and folder tend to be needed together.
std::map<std::string, std::vector<const PackedAsset*>> GroupIntoBundles(const PackContext& context) {
    std::map<std::string, std::vector<const PackedAsset*>> groups;
    for (const auto& [location, added] : context.Assets()) {
        const bool isLarge = added.asset.bytes.size() >= LARGE_ASSET_BYTES;
        // An asset of kind K at "A/B/c" joins the group "KA/B". One of 131072 bytes or more is
        // alone in a group named by its location.
        groups[isLarge ? location : added.asset.kind + fs::path(location).parent_path().string()].push_back(
            &added.asset);
    }
    return groups;
}

Manifest::Bundle WriteBundle(const std::string& group, const std::vector<const PackedAsset*>& assets,
                             const fs::path& folder) {
    Manifest::Bundle bundle;
    std::vector<std::string_view> pieces;
    for (const PackedAsset* asset : assets) {
        // Entries and pieces are added together, so both list the assets in the same order.
        bundle.entries.push_back({asset->location, asset->kind});
        pieces.emplace_back(asset->bytes);
    }
    std::string bytes = EncodeBundle(pieces);
    // The checksum is taken before the mask is applied, so it is that of the plain bytes.
    bundle.crc = Crc32(bytes);
    bundle.file = Format("{0:x16}-{1:x8}{2}", HashBytes(group), bundle.crc, BUNDLE_EXTENSION);
    if (!fs::exists(folder / bundle.file)) {
        // Applying the same XOR again restores the bytes.
        for (char& byte : bytes) byte = static_cast<char>(byte ^ BUNDLE_MASK);
        WriteFileSafely(folder / bundle.file, bytes);
    }
    return bundle;
}

}  // namespace

void RunPackSteps(PackContext& context, const StepListener& onStep) {
    // While the steps run, whatever is logged above Info becomes a mistake. The sink refers to the
    // context, so the previous sink is put back at the end.
    const Log::Sink previous = Log::SetSink([&](LogSeverity severity, std::string_view message) {
        if (severity != LogSeverity::Info) context.Report(std::string(message));
    });
    Package::SetDefault(std::make_shared<Package>());
    RunStage(context, PackStage::Import, onStep);
    RunStage(context, PackStage::Derive, onStep);
    onStep("loading");
    // Loading waits until the derived assets are there too, so that an asset can find the others
    // it refers to.
    LoadEveryAsset(context);
    RunStage(context, PackStage::Check, onStep);
    Log::SetSink(previous);
}

void WritePackage(const PackContext& context, const fs::path& folder) {
    Manifest manifest;
    std::set<fs::path> files;
    for (const auto& [group, assets] : GroupIntoBundles(context)) {
        manifest.bundles.push_back(WriteBundle(group, assets, folder));
        files.insert(manifest.bundles.back().file);
    }
    WriteFileSafely(folder / MANIFEST_FILE, manifest.Encode());

    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        // The set holds bare file names, hence filename() here. Files with other extensions, the
        // manifest among them, are left alone.
        if (path.extension() == BUNDLE_EXTENSION && !files.contains(path.filename())) fs::remove(path);
    }
}

}  // namespace hx

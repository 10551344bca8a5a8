/*
 * Finds assets by location, decodes them on demand and caches the result. A location leads to an
 * entry, which names a bundle and a place in it; Source opens the bundle if its bytes are not in
 * memory, and LoadAny hands the piece to the decoder for its kind. Bundle bytes and decoded assets
 * are released separately, so an asset can outlive the bytes it came from. Assets given to Add
 * live in bundles without a file name, and that empty name is how the other methods tell them from
 * shipped ones.
 */
#include "engine/assets/package.h"

#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "engine/scene/engine.h"
#include "engine/scene/waits.h"

namespace hx {
namespace {

struct DefaultPackage final : EngineService {
    std::shared_ptr<Package> package;
};

// The parameters are taken by value because they must last across the wait for the next frame; the
// shared pointer keeps the package alive until then.
Task<AssetPtr<Asset>> LoadNextFrame(std::shared_ptr<Package> package, std::string location) {
    co_await NextFrame();
    co_return package->LoadAny(location);
}

Task<> AwaitLoad(std::optional<Task<AssetPtr<Asset>>> load) {
    if (load) co_await *load;
}

}  // namespace

Task<> AssetHandle::Loaded() const { return AwaitLoad(_load); }

Package& Package::Default() {
    if (!HasDefault()) throw Error("No asset package is open");
    return *Engine::Service<DefaultPackage>().package;
}

// The engine is checked first, since the service can only be asked for when there is one.
bool Package::HasDefault() { return Engine::Exists() && Engine::Service<DefaultPackage>().package; }

void Package::SetDefault(std::shared_ptr<Package> package) {
    Engine::Service<DefaultPackage>().package = std::move(package);
}

Package::Package(std::filesystem::path folder, Decryption decryption)
    : _folder(std::move(folder)), _decryption(std::move(decryption)) {
    const std::filesystem::path file = _folder / MANIFEST_FILE;
    // Read outside the try block, so a manifest that cannot be read is not reported as a damaged
    // one.
    const std::string bytes = ReadFile(file);
    try {
        for (Manifest::Bundle& listing : Manifest::Decode(bytes).bundles) {
            for (size_t i = 0; i < listing.entries.size(); ++i) {
                // The bundle is not in the list yet, so the list's size is the index it is about
                // to get. The listing may be moved only after this loop has copied the kinds.
                _entries[listing.entries[i].location] = {listing.entries[i].kind, _bundles.size(), i};
            }
            _bundles.push_back({std::move(listing)});
        }
    } catch (const Error& error) {
        throw Error("The manifest {0} is damaged: {1}", file.string(), error.what());
    }
}

void Package::Add(const std::string& location, std::string_view kind, std::string bytes) {
    const auto shared = std::make_shared<const std::string>(std::move(bytes));
    // Replaces any entry at this location together with its cached asset; those who hold the old
    // asset keep it.
    _entries[location] = {std::string(kind), _bundles.size()};
    _bundles.push_back({.bytes = shared, .assets = {*shared}});
}

std::string_view Package::KindOf(std::string_view location) const {
    const auto found = _entries.find(location);
    return found == _entries.end() ? std::string_view() : found->second.kind;
}

std::vector<std::string> Package::Locations(std::string_view prefix) const {
    std::vector<std::string> locations;
    // The locations are sorted, so those with the prefix lie next to each other and the walk can
    // stop at the first that differs. An empty prefix gives them all.
    for (auto at = _entries.lower_bound(prefix); at != _entries.end() && at->first.starts_with(prefix); ++at) {
        locations.push_back(at->first);
    }
    return locations;
}

AssetPtr<Asset> Package::LoadAny(std::string_view location) {
    const auto found = _entries.find(location);
    if (found == _entries.end()) return nullptr;
    Entry& entry = found->second;
    if (entry.asset) return entry.asset;

    if (!entry.damage.empty()) throw Error(entry.damage);

    const detail::AssetDecoder decode = detail::FindAssetDecoder(entry.kind);
    if (!decode) throw Error("{0} is of the unknown kind \"{1}\"", location, entry.kind);
    // If A refers to B and B to A, the second request for A arrives here with the flag already
    // set. The flag stays set after a success, which does no harm as the cached asset is returned
    // before this point.
    if (std::exchange(entry.isDecoding, true)) throw Error("{0} refers to itself", location);
    try {
        const std::shared_ptr<Asset> asset = decode(Source(location));
        asset->_location = location;
        entry.asset = asset;
    } catch (const std::exception& error) {
        // Cleared so that another try at an added asset reports its real error and not a reference
        // to itself. For shipped assets StopForDamage throws, so the rethrow below serves only
        // added ones.
        entry.isDecoding = false;
        if (IsShipped(entry)) StopForDamage(entry, location, error);
        throw;
    }
    NoteDecoded(_bundles[entry.bundle]);
    return entry.asset;
}

void Package::NoteDecoded(Bundle& bundle) {
    // With three entries, the third decode drops the package's share of the bytes. Bundles without
    // a file are kept, since they could not be read again.
    if (++bundle.decoded < bundle.listing.entries.size() || bundle.listing.file.empty()) return;
    bundle.bytes.reset();
    bundle.assets.clear();
}

void Package::ReleaseIdleBundles() {
    for (Bundle& bundle : _bundles) {
        // A count of 1 means that only the package holds the bytes; a closed bundle has 0 and is
        // passed over. The views are cleared too, as they point into those bytes.
        if (bundle.listing.file.empty() || bundle.bytes.use_count() != 1) continue;
        bundle.bytes.reset();
        bundle.assets.clear();
    }
}

bool Package::IsShipped(const Entry& entry) const { return !_bundles[entry.bundle].listing.file.empty(); }

void Package::StopForDamage(Entry& entry, std::string_view location, const std::exception& error) const {
    // A shipped asset that does not decode fails the same way at every try, and so would whatever needs it: the game
    // says so once and stops, instead of retrying in every frame.
    entry.damage = Format("{0} in the package {1} is damaged: {2}", location, _folder.string(), error.what());
    // A failed Open has already called Stop by the time its error arrives here, hence the look at
    // the exit code.
    if (Engine::Exists() && Engine::Current().ExitCode() == 0) {
        Engine::Current().Stop(Format("The game's content is damaged. {0}", entry.damage));
    }
    throw Error(entry.damage);
}

void Package::UnloadUnusedAssets() {
    for (auto& [location, entry] : _entries) {
        // A count of 1 means that only this cache holds the asset. Releasing it may free others
        // that come earlier in the order; those wait for the next call.
        if (entry.asset.use_count() != 1) continue;
        entry.asset.reset();
        // Without this the next load would take the flag for a circular reference. The count goes
        // down as well, so that NoteDecoded can tell when the bundle is fully decoded again.
        entry.isDecoding = false;
        --_bundles[entry.bundle].decoded;
    }
}

AssetHandle Package::LoadHandle(std::string_view location) {
    const Promise<AssetPtr<Asset>> load;
    // Loads at once, so a failure is thrown to the caller and no handle is made.
    load.Resolve(LoadAny(location));
    return AssetHandle(load.GetTask());
}

AssetHandle Package::LoadAsync(std::shared_ptr<Package> package, std::string location) {
    return AssetHandle(LoadNextFrame(std::move(package), std::move(location)));
}

AssetSource Package::Source(std::string_view location) {
    const auto found = _entries.find(location);
    if (found == _entries.end()) throw Error("The package has no {0}", location);
    Bundle& bundle = _bundles[found->second.bundle];
    if (!bundle.bytes) Open(bundle);
    // The source shares ownership of the bytes, so its view stays valid even if the package lets
    // go of the bundle.
    return {found->first, bundle.assets[found->second.index], bundle.bytes};
}

void Package::Prefetch(std::string_view location) {
    const auto found = _entries.find(location);
    if (found == _entries.end()) return;
    Bundle& bundle = _bundles[found->second.bundle];
    if (bundle.bytes || bundle.ahead.valid()) return;
    // The arguments are copied for the other thread and Read uses nothing else of the package, so
    // no lock is needed.
    bundle.ahead = std::async(std::launch::async, &Package::Read, _folder / bundle.listing.file, _decryption,
                              bundle.listing.crc, bundle.listing.entries.size());
}

void Package::Open(Bundle& bundle) const {
    const std::filesystem::path file = _folder / bundle.listing.file;
    try {
        Contents contents = bundle.ahead.valid()
                                ? bundle.ahead.get()
                                : Read(file, _decryption, bundle.listing.crc, bundle.listing.entries.size());
        bundle.assets = std::move(contents.assets);
        // Moving the pointer leaves the string where it is, so the views stored above still point
        // into it.
        bundle.bytes = std::move(contents.bytes);
    } catch (const std::exception& error) {
        const Error damage("The bundle {0} is damaged: {1}", file.string(), error.what());
        // Whatever needed the bundle now fails, and what needs that fails in turn; the game cannot go on.
        if (Engine::Exists()) Engine::Current().Stop(Format("The game's content is damaged. {0}", damage.what()));
        throw damage;
    }
}

Package::Contents Package::Read(const std::filesystem::path& file, const Decryption& decryption, uint32_t crc,
                                size_t count) {
    auto bytes = std::make_shared<const std::string>(decryption(file));
    if (Crc32(*bytes) != crc) throw Error("The checksum is wrong");
    std::vector<std::string_view> assets = DecodeBundle(*bytes);
    // Source indexes the pieces by the manifest's positions without a check of its own, so the
    // counts must agree.
    if (assets.size() != count) throw Error("It does not match the manifest");
    return {std::move(bytes), std::move(assets)};
}

}  // namespace hx

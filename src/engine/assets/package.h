#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/bundle.h"
#include "engine/core/task.h"

namespace hx {

/// A share in a loaded asset, or in one that is on its way. Copies count as further shares.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(Task<AssetPtr<Asset>> load) : _load(std::move(load)) {}

    bool IsValid() const { return _load.has_value(); }
    bool IsDone() const { return !_load || _load->IsDone(); }
    /// Fails as the load does.
    Task<> Loaded() const;
    void Release() { _load.reset(); }

    /// Empty until the load is done, and when the location holds no T.
    template <class T = Asset>
    AssetPtr<T> Get() const {
        return _load && _load->IsDone() ? std::dynamic_pointer_cast<const T>(_load->Result()) : nullptr;
    }

private:
    std::optional<Task<AssetPtr<Asset>>> _load;
};

/// The content of a game, by location. An asset is decoded at its first load and kept while the package is open.
class Package : public std::enable_shared_from_this<Package> {
public:
    /// Reads a bundle file and undoes its scrambling.
    using Decryption = std::function<std::string(const std::filesystem::path& bundleFile)>;

    /// The package in which documents look up the assets that they name. Throws when there is none.
    static Package& Default();
    static bool HasDefault();
    /// It lasts until it is replaced or the engine ends.
    static void SetDefault(std::shared_ptr<Package> package);

    /// An empty package, to be filled with Add.
    Package() = default;
    /// Reads the folder's manifest. Throws an error that names it when it is missing or damaged.
    Package(std::filesystem::path folder, Decryption decryption);

    /// Adds an asset from memory, in place of any other at its location.
    void Add(const std::string& location, std::string_view kind, std::string bytes);

    /// Where the package was read from; empty for one made in memory.
    const std::filesystem::path& Folder() const { return _folder; }

    bool Contains(std::string_view location) const { return _entries.contains(location); }
    /// Empty for a missing location.
    std::string_view KindOf(std::string_view location) const;
    /// In alphabetical order.
    std::vector<std::string> Locations(std::string_view prefix = {}) const;

    /// Empty for a missing location. A damaged bundle throws an error that names it, and stops the engine.
    AssetPtr<Asset> LoadAny(std::string_view location);

    /// Also empty when the location holds another kind of asset.
    template <class T>
    AssetPtr<T> Load(std::string_view location) {
        return std::dynamic_pointer_cast<const T>(LoadAny(location));
    }

    AssetHandle LoadHandle(std::string_view location);
    /// Never done before the next frame, even for a cached asset. Loads finish in the order of their requests.
    static AssetHandle LoadAsync(std::shared_ptr<Package> package, std::string location);

    /// Forgets the decoded assets that nobody else holds; a later load decodes them again.
    void UnloadUnusedAssets();
    /// Lets go of the bytes of the bundles that no asset holds; a later load from one of them reads its file again.
    void ReleaseIdleBundles();

    /// The packed bytes, for assets that put off their heavy part. Throws for a missing location.
    AssetSource Source(std::string_view location);

    /// Begins to read and unscramble the bundle of the asset on a thread of its own, so that its first load need not
    /// wait for them. Does nothing for a missing location, or a bundle that is open or on its way.
    void Prefetch(std::string_view location);

private:
    /// A bundle's bytes, and its assets within them.
    struct Contents {
        std::shared_ptr<const std::string> bytes;
        std::vector<std::string_view> assets;
    };

    /// Its bytes are let go once all its assets are decoded: those that need them hold them, and the file is read
    /// again for an asset that is forgotten and loaded anew.
    struct Bundle {
        Manifest::Bundle listing;
        std::shared_ptr<const std::string> bytes;
        std::vector<std::string_view> assets;
        std::future<Contents> ahead;
        size_t decoded = 0;
    };

    struct Entry {
        std::string kind;
        size_t bundle = 0;
        size_t index = 0;
        AssetPtr<Asset> asset;
        bool isDecoding = false;
        /// Why a shipped asset failed to decode, once it has.
        std::string damage;
    };

    void Open(Bundle& bundle) const;
    /// Lets go of the bytes of a bundle read from a file once nothing in it is left to decode.
    void NoteDecoded(Bundle& bundle);
    /// Whether the entry came from a bundle file, rather than from Add.
    bool IsShipped(const Entry& entry) const;
    [[noreturn]] void StopForDamage(Entry& entry, std::string_view location, const std::exception& error) const;
    /// Touches nothing of the package, so that it can run on any thread.
    static Contents Read(const std::filesystem::path& file, const Decryption& decryption, uint32_t crc, size_t count);

    std::filesystem::path _folder;
    Decryption _decryption;
    std::vector<Bundle> _bundles;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace hx

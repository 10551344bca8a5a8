/*
 * Reads the text of the game's tables and has the config managers built from it. `Load` takes the
 * tables named in a list file, while `LoadByPackage` takes those found in the list's folder; both
 * hand their files to `BuildManagers`. A missing list, a listed table that is absent and a failure
 * while building all end in the same error, which tells the player to install the game again.
 */
#include "config/config_loader.h"

#include <utility>

#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "config/generator_config.h"
#include "engine/assets/text_asset.h"
#include "engine/core/error.h"
#include "engine/core/text_utils.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ConfigLoader>();

TableFile ToTableFile(const TextAsset& asset) {
    if (LOG.IsDebugEnabled()) LOG.Debug("Load Config[" + asset.Name() + "]");
    // Copies the bytes into a string, so the table's text does not depend on the asset staying
    // loaded.
    return {asset.Name(), std::string(asset.Bytes())};
}

/// The game cannot be played without all its tables, and a player can only mend that by installing it again.
[[noreturn]] void ThrowDamagedPackage(std::string_view problem) {
    // The folder stays blank when no engine exists, so the error can be raised without one.
    const std::string folder = Engine::Exists() ? Engine::Current().GetPlatform().PackageFolder().string() : "";
    throw Error("The game's content is damaged: the package in {0} {1}. Install the game again.", folder, problem);
}

std::vector<TableFile> ReadListedFiles(std::string_view list) {
    std::vector<TableFile> files;
    std::string missing;
    for (const std::string_view piece : Split(list, '\n')) {
        // Drops the carriage return that a list with Windows line ends leaves on each piece.
        const std::string line = ReplaceAll(piece, "\r", "");
        if (line.empty()) continue;

        // A line "Package/a.txt" is looked up as "Assets/Package/a.txt"; other lines are used as
        // they stand.
        const std::string location = line.starts_with("Package") ? "Assets/" + line : line;
        if (const auto asset = AssetManager::Instance().LoadAssetSyncAsType<TextAsset>(location)) {
            files.push_back(ToTableFile(*asset));
            continue;
        }
        if (LOG.IsErrorEnabled()) LOG.Error("configPath[" + line + "] is null");
        // A line of blanks names no table.
        if (missing.empty() && !Trim(line).empty()) missing = location;
    }
    // Thrown only after the whole list is read, so the log names every table that failed while the
    // message names the first.
    if (!missing.empty()) ThrowDamagedPackage(Format("lacks the table {0}", missing));
    return files;
}

void BuildManagers(std::vector<TableFile> files) {
    // Has to come before `LoadConfigManagers`, which is given no files as an argument.
    GeneratorConfig::Configs = std::move(files);
    try {
        ConfigLoader::LoadConfigManagers();
        // Delayed actions run once the managers have loaded, and the constants are checked last.
        GeneratorConfig::InvokeDelayInitAction();
        ConfigLoader::RequireWholeConstants();
    } catch (const std::exception& failure) {
        if (LOG.IsErrorEnabled()) LOG.ErrorFormat("Load failure.Error: {0}", failure.what());
        // Every later table would be missing, and a save would be blamed for what its tables lack.
        ThrowDamagedPackage(Format("holds a table that cannot be read ({0})", failure.what()));
    }
}

}  // namespace

Task<> ConfigLoader::Load() {
    const AssetHandle handle = AssetManager::Instance().LoadAssetAsync(LocationAsset);
    co_await handle.Loaded();
    // A list that did not load gives a null here, and no manager is built.
    if (const auto list = handle.Get<TextAsset>()) {
        BuildManagers(ReadListedFiles(list->Bytes()));
    } else {
        LOG.Error("Load failure.Error: _configList.txt is null");
        ThrowDamagedPackage(Format("lacks the list of tables {0}", LocationAsset));
    }
}

Task<> ConfigLoader::LoadByPackage() {
    // This opens the bundle that the tables share with their list.
    const AssetHandle handle = AssetManager::Instance().LoadAssetAsync(LocationAsset);
    co_await handle.Loaded();

    Package& package = *AssetManager::Instance().DefaultPackage();
    // Keeps everything up to and including the last slash: "Assets/x/list.txt" gives "Assets/x/".
    const std::string_view folder = LocationAsset.substr(0, LocationAsset.rfind('/') + 1);
    std::vector<TableFile> files;
    for (const std::string& location : package.Locations(folder)) {
        const auto asset = package.Load<TextAsset>(location);
        // The underscore marks files that are not tables, such as `_configList.txt`.
        if (asset && !asset->Name().starts_with('_')) files.push_back(ToTableFile(*asset));
    }
    BuildManagers(std::move(files));
}

// To be called after loading has finished; the tables' text was copied out of the assets by then.
void ConfigLoader::Unload() { AssetManager::Instance().DefaultPackage()->UnloadUnusedAssets(); }

}  // namespace hx

#include "config/config_loader.h"

#include <utility>

#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "config/generator_config.h"
#include "engine/assets/text_asset.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<ConfigLoader>();

TableFile ToTableFile(const TextAsset& asset) {
    if (LOG.IsDebugEnabled()) LOG.Debug("Load Config[" + asset.Name() + "]");
    return {asset.Name(), std::string(asset.Bytes())};
}

std::vector<TableFile> ReadListedFiles(std::string_view list) {
    std::vector<TableFile> files;
    for (const std::string_view piece : Split(list, '\n')) {
        const std::string line = ReplaceAll(piece, "\r", "");
        if (line.empty()) continue;

        const std::string location = line.starts_with("Package") ? "Assets/" + line : line;
        if (const auto asset = AssetManager::Instance().LoadAssetSyncAsType<TextAsset>(location)) {
            files.push_back(ToTableFile(*asset));
        } else if (LOG.IsErrorEnabled()) {
            LOG.Error("configPath[" + line + "] is null");
        }
    }
    return files;
}

void BuildManagers(std::vector<TableFile> files) {
    GeneratorConfig::Configs = std::move(files);
    try {
        ConfigLoader::LoadConfigManagers();
        GeneratorConfig::InvokeDelayInitAction();
    } catch (const std::exception& failure) {
        if (LOG.IsErrorEnabled()) LOG.ErrorFormat("Load failure.Error: {0}", failure.what());
    }
}

}  // namespace

Task<> ConfigLoader::Load() {
    const AssetHandle handle = AssetManager::Instance().LoadAssetAsync(LocationAsset);
    co_await handle.Loaded();
    if (const auto list = handle.Get<TextAsset>()) {
        BuildManagers(ReadListedFiles(list->Bytes()));
    } else {
        LOG.Error("Load failure.Error: _configList.txt is null");
    }
}

Task<> ConfigLoader::LoadByPackage() {
    // This opens the bundle that the tables share with their list.
    const AssetHandle handle = AssetManager::Instance().LoadAssetAsync(LocationAsset);
    co_await handle.Loaded();

    Package& package = *AssetManager::Instance().DefaultPackage();
    const std::string_view folder = LocationAsset.substr(0, LocationAsset.rfind('/') + 1);
    std::vector<TableFile> files;
    for (const std::string& location : package.Locations(folder)) {
        const auto asset = package.Load<TextAsset>(location);
        if (asset && !asset->Name().starts_with('_')) files.push_back(ToTableFile(*asset));
    }
    BuildManagers(std::move(files));
}

void ConfigLoader::Unload() { AssetManager::Instance().DefaultPackage()->UnloadUnusedAssets(); }

}  // namespace hx

/*
 * Three import steps turn YAML sources into assets. Each lists the files of its folder and, for
 * each file, reads the document, works out a location and a kind, and adds the encoded bytes to
 * the context. Templates and formations get their location from the file's path, while a scene
 * names its own.
 */
#include "engine/assets/prefab.h"
#include "engine/assets/scene_asset.h"
#include "packer/pipeline/pack_step.h"

namespace hx {
namespace {

constexpr std::string_view DATA_ASSET_SUFFIX = ".asset";
constexpr std::string_view FORMATION_KIND = "StageData";

/// Removes an entry that is meant for the packer, and returns its text.
std::string TakeEntry(DataNode& document, std::string_view key) {
    // The text is kept as a string of its own, because the entry that holds it is erased next.
    std::string text = document.Require(key).AsText();
    std::erase_if(document.children, [key](const DataNode& entry) { return entry.key == key; });
    return text;
}

void ImportTemplates(PackContext& context) {
    context.Import(context.Sources("templates", ".yaml"), [&](const SourceFile& source) {
        DataNode document = context.ReadYaml(source);
        // "Units/Bow.asset.yaml" has the stem "Units/Bow.asset": it names its own kind and keeps
        // that stem as its location. "Units/Bow.yaml" is a prefab and gets the prefab extension.
        const bool isData = source.stem.ends_with(DATA_ASSET_SUFFIX);
        // The kind has to be taken out before the document is encoded below, or it would be packed
        // with the data.
        const std::string kind = isData ? TakeEntry(document, "kind") : std::string(Prefab::KIND);
        const std::string location = Format("{0}{1}{2}", PACKAGE_ROOT, source.stem, isData ? "" : Prefab::EXTENSION);
        context.Add({location, kind, document.Encode()}, source.name);
    });
}

void ImportScenes(PackContext& context) {
    context.Import(context.Sources("scenes", ".yaml"), [&](const SourceFile& source) {
        DataNode document = context.ReadYaml(source);
        const std::string location = TakeEntry(document, "location");
        context.Add({location, std::string(SceneAsset::KIND), document.Encode()}, source.name);
    });
}

void ImportFormations(PackContext& context) {
    context.Import(context.Sources("formations", ".yaml"), [&](const SourceFile& source) {
        const std::string location = Format("{0}Formation/{1}{2}", PACKAGE_ROOT, source.stem, DATA_ASSET_SUFFIX);
        context.Add({location, std::string(FORMATION_KIND), context.ReadYaml(source).Encode()}, source.name);
    });
}

}  // namespace

REGISTER_PACK_STEP(Import, "templates", ImportTemplates);
REGISTER_PACK_STEP(Import, "scenes", ImportScenes);
REGISTER_PACK_STEP(Import, "formations", ImportFormations);

}  // namespace hx

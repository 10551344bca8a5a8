/*
 * Copies the packed formations into editable sets, and writes changed sets back as one YAML file
 * each. Load records the text of each set by name; Save compares fresh text with that record,
 * writes where they differ, and removes the files of recorded names that no set bears any more.
 * Load belongs before Save: without a record a set counts as changed, and a deleted set's file is
 * not removed. Both sides use ToYaml, so equal data must give equal text.
 */
#include "tools/editor/formation_sources.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/base/assets/asset_manager.h"
#include "config/battle/role_template.h"
#include "engine/core/files.h"
#include "engine/platform/program_folder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PACKED_FOLDER = "Assets/Package/Formation/";
constexpr std::string_view SOURCE_FOLDER = "content/formations";

fs::path FindSourceFolder() {
    // Climbs one folder at a time. The parent of a root is the root itself, so the loop ends where
    // no relative part is left.
    for (fs::path above = fs::absolute(PackageBesideProgram()); above.has_relative_path();
         above = above.parent_path()) {
        if (fs::is_directory(above / SOURCE_FOLDER)) return above / SOURCE_FOLDER;
    }
    throw Error("There is no {0} above the program", SOURCE_FOLDER);
}

/// JSON's quoting is also YAML's.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// Coordinates keep at most two decimals, so 1.256 is written as 1.26. As Save compares this text,
// a move that vanishes in the rounding doesn't count as a change. The name after # is a YAML
// comment for readers.
std::string MonsterLine(const MonsterPos& monster) {
    return Format("      - {{roleId: {0}, pos: [{1:0.##}, {2:0.##}]}}  # {3}\n", monster.roleId, monster.pos.x,
                  monster.pos.y, RoleTemplateManager::Instance().Require(monster.roleId).Name);
}

std::string LayoutLines(const FormationItemInfo& layout) {
    // Supplies the default values. Fields equal to them are left out of the text, so a changed
    // default also changes what such a file means.
    const FormationItemInfo defaults;
    const Vec2 camera = layout.initCameraPos;
    const Rect zone = layout.myZones;
    std::string text = Format("  - itemInfoName: {0}\n", Quoted(layout.itemInfoName));
    if (camera != defaults.initCameraPos) text += Format("    initCameraPos: [{0}, {1}]\n", camera.x, camera.y);
    if (zone != defaults.myZones) {
        text += Format("    myZones: [{0}, {1}, {2}, {3}]\n", zone.x, zone.y, zone.width, zone.height);
    }
    // An explicit [] is needed, as a YAML key with nothing after it is null and not an empty list.
    text += layout.monsterPoses.empty() ? "    monsterPoses: []\n" : "    monsterPoses:\n";
    for (const auto& monster : layout.monsterPoses) text += MonsterLine(*monster);
    return text;
}

}  // namespace

bool FormationSources::IsValidName(std::string_view name) {
    // Refuses "  ", "a/b" and "a\b", and also "a..b", since ".." is refused anywhere in the name.
    return !Trim(name).empty() && name.find_first_of("/\\") == std::string_view::npos && !Contains(name, "..");
}

std::string FormationSources::ToYaml(const StageData& set) {
    std::string text = Format("stageName: {0}\n", Quoted(set.stageName));
    text += set.itemInfos.empty() ? "itemInfos: []\n" : "itemInfos:\n";
    for (const auto& layout : set.itemInfos) text += LayoutLines(*layout);
    return text;
}

FormationSources::Sets FormationSources::Load() {
    Package& package = *AssetManager::Instance().DefaultPackage();
    Sets sets;
    for (const std::string& location : package.Locations(PACKED_FOLDER)) {
        const AssetPtr<StageData> packed = package.Load<StageData>(location);
        StageData& set = *sets.emplace_back(std::make_shared<StageData>());
        // The set takes its name from the packed file's name, and FileOf later builds the source
        // file's name from it.
        set.stageName = fs::path(location).stem();
        // Each layout becomes a new object, so a rename in the editor doesn't reach the packed
        // one.
        for (const auto& layout : packed->itemInfos) {
            set.itemInfos.push_back(
                std::make_shared<FormationItemInfo>(FormationItemInfo::CopyFrom(layout->itemInfoName, *layout)));
        }
        _saved[set.stageName] = ToYaml(set);
    }
    return sets;
}

void FormationSources::Save(const Sets& sets) {
    for (const auto& set : sets) {
        std::string text = ToYaml(*set);
        if (_saved.contains(set->stageName) && _saved.at(set->stageName) == text) continue;
        WriteFileSafely(FileOf(set->stageName), text);
        // Recorded only once the file is written. If the write throws, the old record stays, and
        // the next Save tries this set again.
        _saved[set->stageName] = std::move(text);
    }
    // Runs after the writes, so a renamed set has its new file before the old one goes: for A
    // renamed to B, B.yaml is written, then A.yaml is removed. If a removal throws, its entry
    // stays for the next call. A file that is already gone is no error to fs::remove.
    std::erase_if(_saved, [&](const auto& entry) {
        const bool isGone = std::ranges::count(sets, entry.first, &StageData::stageName) == 0;
        if (isGone) fs::remove(FileOf(entry.first));
        return isGone;
    });
}

fs::path FormationSources::FileOf(const std::string& name) const {
    return (folder.empty() ? FindSourceFolder() : folder) / (name + ".yaml");
}

}  // namespace hx

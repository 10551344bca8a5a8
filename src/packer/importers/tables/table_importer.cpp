/*
 * Compiles the text and table sources into packaged files and, as a separate step, checks them by
 * loading the result. Both steps build a `TableBuild`, whose constructor reads the languages
 * first, then the definitions of all table files, then their rows. The import step encodes the
 * tables and adds them with a list of their paths; the check step loads, bakes and tests them. The
 * stages share `_isSound`, which starts true and is only ever cleared.
 */
#include <algorithm>
#include <map>

#include "config/battle/role_template.h"
#include "config/config_loader.h"
#include "engine/assets/package.h"
#include "engine/assets/text_asset.h"
#include "engine/core/text_utils.h"
#include "packer/importers/tables/table_compiler.h"
#include "packer/importers/tables/table_rules.h"
#include "packer/importers/tables/text_catalog.h"
#include "packer/pipeline/pack_step.h"

namespace hx {
namespace {

constexpr std::string_view ORIGIN = "content/tables";

// Looks roles up in the loaded manager, not in the sources, so it must run after `Check` has
// loaded the tables. An empty `monsterPoses` passes.
void CheckFormation(const DataNode& formation) {
    const DataNode& variants = formation.Require("itemInfos");
    if (variants.Items().empty()) variants.Fail("a formation needs a variant");
    for (const DataNode& variant : variants.Items()) {
        for (const DataNode& monster : variant.Require("monsterPoses").Items()) {
            const int roleId = monster.Require("roleId").AsInt();
            if (!RoleTemplateManager::Instance().IsExists(roleId)) monster.Fail("Role has no row {0}", roleId);
        }
    }
}

/// One compilation of content/text and content/tables, which reports its mistakes to the packer.
class TableBuild {
public:
    explicit TableBuild(PackContext& context) : _context(context) {
        ReadTexts();
        ReadTables();
        // A file that failed leaves its rows out, and references to them would be reported as
        // dangling.
        if (!_isSound) return;
        for (const std::string& mistake : _compiler.DanglingReferences()) Report(mistake);
    }

    void AddToPackage() {
        std::string list;
        for (TableFile& file : _compiler.Encode()) {
            // The list leaves out the `Assets/` that the stored location has: a file named `Item`
            // is listed as `Package/Configs/Item.bytes` and added as
            // `Assets/Package/Configs/Item.bytes`.
            const std::string listed = Format("Package/Configs/{0}.bytes", file.name);
            list += listed + "\n";
            AddText("Assets/" + listed, std::move(file.bytes));
        }
        AddText(std::string(ConfigLoader::LocationAsset), std::move(list));
    }

    /// Loads and bakes the tables as the game does, and checks what its code takes for granted.
    void Check() {
        if (!_isSound) return;
        GeneratorConfig::Configs = _compiler.Encode();
        Try(std::string(ORIGIN), ConfigLoader::LoadConfigManagers);
        for (const TableSchema& schema : TableSchemas()) Bake(schema);
        if (!_isSound) return;

        TableRules rules(_compiler);
        CheckBattleTables(rules);
        CheckCollectionTables(rules);
        CheckJourneyTables(rules);
        CheckRowAssets(rules);
        for (const std::string& breach : rules.Breaches()) Report(breach);
        CheckLocations();
        CheckFormations();
    }

private:
    void ReadTexts() {
        std::vector<SourceFile> sources = _context.Sources("text", ".yaml");
        // English moves to the front, so it is added before the translations, which keep their
        // order.
        std::ranges::stable_partition(sources,
                                      [](const SourceFile& source) { return source.stem == TextCatalog::ENGLISH; });
        for (const SourceFile& source : sources) {
            const bool isRead =
                _context.Try(source.name, [&] { _texts.AddLanguage(source.stem, _context.ReadYaml(source)); });
            // English stands in for the rest of a faulty translation, so the tables can still be compiled.
            if (!isRead && source.stem == TextCatalog::ENGLISH) _isSound = false;
        }
    }

    void ReadTables() {
        const std::vector<SourceFile> sources = _context.Sources("tables", ".yaml");
        for (const SourceFile& source : sources)
            Try(source.name, [&] { _compiler.AddDefinitions(_context.ReadYaml(source)); });
        // Every file's definitions are tried before this stop, so one run can report mistakes in
        // several files.
        if (!_isSound) return;
        for (const SourceFile& source : sources)
            Try(source.name, [&] { _compiler.AddRows(_context.ReadYaml(source)); });
    }

    void Bake(const TableSchema& schema) {
        if (!_isSound || !schema.bakeTable) return;
        // The loop goes on after a failure, so each faulty row is reported at its own place. The
        // whole table is baked only if all its rows passed, and a failure makes the calls for
        // later tables return at once.
        for (const int id : _compiler.IdsOf(schema.name))
            Try(_compiler.WhereIs(schema.name, id), [&] { schema.bakeRow(id); });
        if (_isSound) schema.bakeTable();
    }

    /// Assets tend to be missing by the folder, so each folder gets one message.
    void CheckLocations() {
        std::map<std::string, std::map<std::string, std::string>> missingByFolder;
        for (const auto& [location, where] : _compiler.AssetUses()) {
            if (Package::Default().Contains(location)) continue;
            // `Art/Icons/a.png` splits into `Art/Icons/` and `a.png`. Without a slash, `npos` plus
            // 1 wraps to 0, so the folder is empty and the name is the whole location.
            const size_t nameStart = location.rfind('/') + 1;
            missingByFolder[location.substr(0, nameStart)].emplace(location.substr(nameStart), where);
        }
        for (const auto& [folder, missing] : missingByFolder) {
            std::vector<std::string> names;
            for (const auto& [name, where] : missing) names.push_back(name);
            // The place shown is that of the alphabetically first missing name, at its first use,
            // since `emplace` ignores repeats.
            Report(Format("{0}: {1} lacks {2}", missing.begin()->second, folder, Join(names, ", ")));
        }
    }

    void CheckFormations() {
        for (const SourceFile& source : _context.Sources("formations", ".yaml")) {
            Try(source.name, [&] { CheckFormation(_context.ReadYaml(source)); });
        }
    }

    void AddText(std::string location, std::string bytes) {
        _context.Add({std::move(location), std::string(TextAsset::KIND), std::move(bytes)}, std::string(ORIGIN));
    }

    void Try(const std::string& origin, const std::function<void()>& action) {
        if (!_context.Try(origin, action)) _isSound = false;
    }

    void Report(const std::string& mistake) {
        _context.Report(mistake);
        _isSound = false;
    }

    PackContext& _context;
    TextCatalog _texts;
    // Keeps a reference to `_texts`, so it must stay declared after it: members are constructed in
    // declaration order.
    TableCompiler _compiler{_texts};
    /// After a mistake the later stages would only report its consequences.
    bool _isSound = true;
};

void ImportTables(PackContext& context) { TableBuild(context).AddToPackage(); }

void CheckTables(PackContext& context) { TableBuild(context).Check(); }

}  // namespace

REGISTER_PACK_STEP(Import, "tables", ImportTables);
REGISTER_PACK_STEP(Check, "tables", CheckTables);

}  // namespace hx

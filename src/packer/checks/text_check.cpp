/*
 * Checks while packing that each English text is translated, and that templates and scenes use
 * only keys that English has. `CheckTexts` reads the English file and hands it to both checks,
 * which then read the other files themselves; without an English file neither runs. What they find
 * goes to `context.Report`, so one message does not keep the next from being found.
 */
#include <map>
#include <set>

#include "config/language_code.h"
#include "engine/core/enum_name.h"
#include "engine/core/text_utils.h"
#include "packer/importers/tables/text_catalog.h"
#include "packer/pipeline/pack_step.h"

namespace hx {
namespace {

constexpr std::string_view LOCALIZER = "UILocalize";

/// The ids of the texts that a language has.
using TextIds = std::set<std::string>;

TextIds IdsWithText(const DataNode& document) {
    TextIds ids;
    for (const DataNode& entry : document.Entries()) {
        // An entry with an empty text is left out, so it counts as untranslated.
        if (!entry.text.empty()) ids.insert(entry.key);
    }
    return ids;
}

/// A new text is missing from all languages at once, so each text gets one message.
void CheckTranslations(PackContext& context, const DataNode& english) {
    std::map<LanguageType, TextIds> translated;
    for (const SourceFile& source : context.Sources("text", ".yaml")) {
        const std::optional<LanguageType> language = LanguageOfCode(source.stem);
        if (language) context.Try(source.name, [&] { translated[*language] = IdsWithText(context.ReadYaml(source)); });
    }

    for (const DataNode& entry : english.Entries()) {
        // An empty English text asks for no translation.
        if (entry.text.empty()) continue;
        std::vector<std::string> lacking;
        for (int value = 1; value < static_cast<int>(LanguageType::END); ++value) {
            const auto language = static_cast<LanguageType>(value);
            // A language without a file gets an empty set from `operator[]` here, and so lacks
            // each text.
            if (!translated[language].contains(entry.key)) lacking.emplace_back(EnumName(language));
        }
        if (lacking.empty()) continue;
        context.Report(
            Format("{0}: \"{1}\" is not translated into {2}", entry.Where(), entry.key, Join(lacking, ", ")));
    }
}

void CheckKeysWithin(PackContext& context, const DataNode& node, const DataNode& english) {
    for (const DataNode& child : node.children) CheckKeysWithin(context, child, english);
    if (node.key != LOCALIZER) return;

    // The key may stand directly under the component's name or in a map: `UILocalize: title` and
    // `UILocalize: {key: title}` both give `title`. A map without a key gives null and is passed
    // over.
    const DataNode* key = node.IsMap() ? node.Find("key") : &node;
    if (key && !key->text.empty() && !english.Find(key->text)) {
        context.Report(Format("{0}: there is no text \"{1}\"", key->Where(), key->text));
    }
}

void CheckTemplateKeys(PackContext& context, const DataNode& english) {
    for (const char* folder : {"templates", "scenes"}) {
        context.Import(context.Sources(folder, ".yaml"),
                       [&](const SourceFile& source) { CheckKeysWithin(context, context.ReadYaml(source), english); });
    }
}

void CheckTexts(PackContext& context) {
    for (const SourceFile& source : context.Sources("text", ".yaml")) {
        if (source.stem != TextCatalog::ENGLISH) continue;
        context.Try(source.name, [&] {
            const DataNode english = context.ReadYaml(source);
            CheckTranslations(context, english);
            CheckTemplateKeys(context, english);
        });
    }
}

}  // namespace

REGISTER_PACK_STEP(Check, "texts", CheckTexts);

}  // namespace hx

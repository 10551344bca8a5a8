/*
 * Describes a row of the text table and turns text ids into words. Lookups by id end in the
 * overload with an explicit language, which finds the row, picks the column and falls back to the
 * id. Placeholders are filled afterwards, in the text that came back. What was already reported as
 * missing is kept in one set behind a mutex.
 */
#include "config/language_template.h"

#include <mutex>
#include <set>
#include <utility>

#include "app/base/logging/log_manager.h"
#include "config/table_player.h"
#include "engine/core/enum_name.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<LanguageTemplate>();

/// The id is shown in place of a missing text, as a designer can look it up; the log says so once for each.
void ReportMissing(const std::string& id, LanguageType language, bool hasRow) {
    static std::mutex guard;
    static std::set<std::pair<std::string, LanguageType>> reported;
    const std::lock_guard lock(guard);
    // A missing row is filed under None, so it is logged once and not again for each language; a
    // missing translation is logged once per language.
    if (!reported.emplace(id, hasRow ? language : LanguageType::None).second) return;
    if (hasRow) {
        LOG.WarnFormat("The text {0} has no {1} translation, so its id is shown", id, EnumName(language));
    } else {
        LOG.WarnFormat("There is no text {0}, so its id is shown", id);
    }
}

}  // namespace

void LanguageTemplate::Describe(Fields& fields) {
    // Id is the key of the row, while ID further down is its Indonesian text.
    fields("Id", Id);
    fields("AllowEmpty", AllowEmpty);
    fields("Zh_CN", Zh_CN);
    fields("Zh_TW", Zh_TW);
    fields("EN", EN);
    fields("FR", FR);
    fields("VI", VI);
    fields("AR", AR);
    fields("DE", DE);
    fields("ID", ID);
    fields("JA", JA);
    fields("KO", KO);
    fields("PT", PT);
    fields("TR", TR);
    fields("ES", ES);
    fields("RU", RU);
    fields("TH", TH);
    fields("IT", IT);
}

std::string& LanguageTemplate::Column(LanguageType language) {
    switch (language) {
        case LanguageType::Chinese: return Zh_CN;
        case LanguageType::ChineseTraditional: return Zh_TW;
        case LanguageType::French: return FR;
        case LanguageType::Vietnamese: return VI;
        case LanguageType::Arabic: return AR;
        case LanguageType::German: return DE;
        case LanguageType::Indonesian: return ID;
        case LanguageType::Japanese: return JA;
        case LanguageType::Korean: return KO;
        case LanguageType::Portuguese: return PT;
        case LanguageType::Turkish: return TR;
        case LanguageType::Spanish: return ES;
        case LanguageType::Russian: return RU;
        case LanguageType::Thai: return TH;
        case LanguageType::Italian: return IT;
        // English, None and END land here, so a lookup without a player reads the English column.
        default: return EN;
    }
}

std::string LanguageTemplateManager::GetText(std::string_view id) {
    const TablePlayer* player = TablePlayer::Current();
    return GetText(id, player ? player->TextLanguage() : LanguageType::None);
}

std::string LanguageTemplateManager::GetText(std::string_view id, LanguageType languageType) {
    std::string key(id);
    // An empty id gives an empty text at once, without a lookup or a log entry.
    if (key.empty()) return key;
    LanguageTemplate* row = Instance().Get(key);
    if (!row) {
        ReportMissing(key, languageType, false);
        return key;
    }
    const std::string& text = row->Column(languageType);
    if (!text.empty() || row->AllowEmpty) return text;
    ReportMissing(key, languageType, true);
    return key;
}

std::string LanguageTemplateManager::GetText(std::string_view id, std::span<const std::string> formatted) {
    return FormatList(GetText(id), std::vector<FormatArgument>(formatted.begin(), formatted.end()));
}

std::string LanguageTemplateManager::GetText(std::string_view id, const Replacements& replace) {
    return Replace(GetText(id), replace);
}

// Walks the text once from left to right, so an inserted value is not searched for placeholders
// itself. With x set to 7, "a{x}b" first gives "a7" and leaves "b", which is then appended as it
// is.
std::string LanguageTemplateManager::Replace(std::string_view text, const Replacements& replace) {
    std::string result;
    while (true) {
        const size_t open = text.find('{');
        // Without an open brace the search starts at npos and finds nothing, which ends the loop
        // just as an unclosed brace on the last line does.
        const size_t close = text.find_first_of("}\n", open);
        if (close == std::string_view::npos) return result.append(text);

        // A placeholder does not span lines.
        const bool isPlaceholder = text[close] == '}';
        const auto value = replace.find(std::string(text.substr(open + 1, close - open - 1)));
        if (isPlaceholder && value != replace.end()) {
            result.append(text.substr(0, open)).append(value->second);
        } else {
            // An unknown name, or a brace still open at the end of its line, is copied through and
            // the search goes on behind it.
            result.append(text.substr(0, close + 1));
        }
        text.remove_prefix(close + 1);
    }
}

}  // namespace hx

#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "config/config_single.h"
#include "config/language_type.h"

namespace hx {

/// One text of the game in all its languages.
struct LanguageTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "languagesConfig";

    std::string Id;
    /// An empty column is the text, not a missing translation.
    bool AllowEmpty = false;
    std::string Zh_CN;
    std::string Zh_TW;
    std::string EN;
    std::string FR;
    std::string VI;
    std::string AR;
    std::string DE;
    std::string ID;
    std::string JA;
    std::string KO;
    std::string PT;
    std::string TR;
    std::string ES;
    std::string RU;
    std::string TH;
    std::string IT;

    /// English for a value that is not a language.
    std::string& Column(LanguageType language);

    void Describe(Fields& fields) override;
};

/// Looks texts up by id. A text that the table lacks in the language shows as its id.
class LanguageTemplateManager : public ConfigSingleExtend<LanguageTemplateManager, LanguageTemplate, std::string> {
public:
    static constexpr std::string_view NAME = "LanguageTemplateManager";
    static std::string GetId(const Row& row) { return row.Id; }

    using Replacements = std::map<std::string, std::string>;

    /// In the player's language.
    static std::string GetText(std::string_view id);
    static std::string GetText(std::string_view id, LanguageType languageType);

    /// Fills the placeholders {0}, {1}, ...; throws when one is malformed or has no argument.
    static std::string GetText(std::string_view id, std::span<const std::string> formatted);

    /// Fills named placeholders, as `Replace` does.
    static std::string GetText(std::string_view id, const Replacements& replace);

    /// Puts the value of `name` in the place of each `{name}`; other braces stay.
    static std::string Replace(std::string_view text, const Replacements& replace);
};

}  // namespace hx

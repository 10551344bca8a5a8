#include "packer/importers/tables/text_catalog.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/core/text_utils.h"

namespace hx {
namespace {

constexpr std::string_view TEXT_KEY = "text";

struct Language {
    std::string_view code;
    LanguageType type;
    std::string_view betweenSentences = " ";
};

constexpr std::array LANGUAGES = {
    Language{"zh_CN", LanguageType::Chinese, ""}, Language{"zh_TW", LanguageType::ChineseTraditional, ""},
    Language{"en_US", LanguageType::English},     Language{"fr", LanguageType::French},
    Language{"vi", LanguageType::Vietnamese},     Language{"ar", LanguageType::Arabic},
    Language{"de", LanguageType::German},         Language{"id", LanguageType::Indonesian},
    Language{"ja", LanguageType::Japanese, ""},   Language{"ko", LanguageType::Korean},
    Language{"pt", LanguageType::Portuguese},     Language{"tr", LanguageType::Turkish},
    Language{"es", LanguageType::Spanish},        Language{"ru", LanguageType::Russian},
    Language{"th", LanguageType::Thai},           Language{"it", LanguageType::Italian},
};

std::set<std::string_view> PlaceholdersOf(std::string_view text) {
    std::set<std::string_view> placeholders;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        placeholders.insert(text.substr(open, text.find('}', open) - open));
    }
    return placeholders;
}

}  // namespace

void TextCatalog::AddLanguage(std::string_view code, const DataNode& document) {
    const auto* language = std::ranges::find(LANGUAGES, code, &Language::code);
    if (language == LANGUAGES.end()) document.Fail("\"{0}\" is not the code of a language", code);

    for (const DataNode& entry : document.Entries()) {
        const std::string text = entry.IsNull() ? "" : entry.AsText();
        if (code == ENGLISH) {
            LanguageTemplate& row = _texts[entry.key];
            row.Id = entry.key;
            row.AllowEmpty = text.empty();
            for (const Language& any : LANGUAGES) row.Column(any.type) = text;
            continue;
        }

        const auto row = _texts.find(entry.key);
        if (row == _texts.end()) entry.Fail("there is no English text \"{0}\"", entry.key);
        if (PlaceholdersOf(text) != PlaceholdersOf(row->second.EN)) {
            entry.Fail("the placeholders differ from those of \"{0}\"", row->second.EN);
        }
        if (!text.empty()) row->second.Column(language->type) = text;
    }
}

std::string TextCatalog::Resolve(const DataNode& request) {
    if (request.IsList()) return JoinSentences(request);
    return request.IsMap() ? Fill(request) : Require(request).Id;
}

LanguageTemplate& TextCatalog::Require(const DataNode& id) {
    const auto row = _texts.find(id.AsText());
    if (row == _texts.end()) id.Fail("there is no text \"{0}\"", id.text);
    return row->second;
}

std::string TextCatalog::Fill(const DataNode& request) {
    LanguageTemplate filled = Require(request.Require(TEXT_KEY));
    for (const DataNode& argument : request.Entries()) {
        if (argument.key == TEXT_KEY) continue;
        const std::string placeholder = "{" + argument.key + "}";
        if (!Contains(filled.EN, placeholder)) argument.Fail("\"{0}\" has no place for {1}", filled.EN, placeholder);

        LanguageTemplate* inner = argument.IsScalar() ? nullptr : &_texts.at(Resolve(argument));
        filled.Id += Format("({0}={1})", argument.key, inner ? inner->Id : argument.text);
        for (const Language& language : LANGUAGES) {
            std::string& text = filled.Column(language.type);
            text = ReplaceAll(text, placeholder, inner ? inner->Column(language.type) : argument.text);
        }
    }
    return _texts.emplace(filled.Id, filled).first->first;
}

std::string TextCatalog::JoinSentences(const DataNode& list) {
    std::vector<std::string> ids;
    for (const DataNode& sentence : list.Items()) {
        std::string id = Resolve(sentence);
        if (std::ranges::count(ids, id) == 0) ids.push_back(std::move(id));
    }
    if (ids.empty()) list.Fail("there is nothing to say here");

    LanguageTemplate joined;
    joined.Id = Join(ids, "+");
    for (const Language& language : LANGUAGES) {
        std::vector<std::string> sentences;
        for (const std::string& id : ids) sentences.push_back(_texts.at(id).Column(language.type));
        joined.Column(language.type) = Join(sentences, language.betweenSentences);
    }
    return _texts.emplace(joined.Id, joined).first->first;
}

std::string TextCatalog::Encode() {
    std::string file;
    for (auto& [id, row] : _texts) TableCodec::AppendRow(file, row);
    return file;
}

}  // namespace hx

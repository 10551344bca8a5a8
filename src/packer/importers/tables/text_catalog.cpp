/*
 * Builds the Language table as a map from a text's id to a row with one column for each language.
 * English comes first, because it creates the rows and puts its own text in every column; a
 * translation then overwrites a single column. After that, requests are resolved to ids. A filled
 * or joined text becomes a row of its own, whose id is derived from its parts, so equal requests
 * share one row.
 */
#include "packer/importers/tables/text_catalog.h"

#include <algorithm>
#include <set>
#include <vector>

#include "config/language_code.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

constexpr std::string_view TEXT_KEY = "text";

/// Every language but None and END.
std::vector<LanguageType> AllLanguages() {
    std::vector<LanguageType> languages;
    // Counting through the numbers needs the enumerators from Chinese up to END to follow each
    // other without gaps.
    for (int type = static_cast<int>(LanguageType::Chinese); type < static_cast<int>(LanguageType::END); ++type) {
        languages.push_back(static_cast<LanguageType>(type));
    }
    return languages;
}

std::string_view BetweenSentences(LanguageType language) {
    using enum LanguageType;
    // Chinese and Japanese put no space between sentences.
    return language == Chinese || language == ChineseTraditional || language == Japanese ? "" : " ";
}

std::set<std::string_view> PlaceholdersOf(std::string_view text) {
    std::set<std::string_view> placeholders;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // The piece keeps the opening brace but not the closing one: "Hi {name}!" gives "{name".
        // Without a closing brace, the piece runs to the end of the text. The pieces are views, so
        // the text must outlive the set.
        placeholders.insert(text.substr(open, text.find('}', open) - open));
    }
    return placeholders;
}

}  // namespace

void TextCatalog::AddLanguage(std::string_view code, const DataNode& document) {
    const std::optional<LanguageType> language = LanguageOfCode(code);
    if (!language) document.Fail("\"{0}\" is not the code of a language", code);

    for (const DataNode& entry : document.Entries()) {
        const std::string text = entry.IsNull() ? "" : entry.AsText();
        if (code == ENGLISH) {
            LanguageTemplate& row = _texts[entry.key];
            row.Id = entry.key;
            row.AllowEmpty = text.empty();
            // English stands in wherever a translation is missing. Adding English after a
            // translation would overwrite that translation here.
            for (const LanguageType any : AllLanguages()) row.Column(any) = text;
            continue;
        }

        const auto row = _texts.find(entry.key);
        if (row == _texts.end()) entry.Fail("there is no English text \"{0}\"", entry.key);
        // Sets are compared, so a translation may reorder or repeat placeholders, but not drop or
        // invent one.
        if (PlaceholdersOf(text) != PlaceholdersOf(row->second.EN)) {
            entry.Fail("the placeholders differ from those of \"{0}\"", row->second.EN);
        }
        // An empty translation that gets this far leaves the English text in its column.
        if (!text.empty()) row->second.Column(*language) = text;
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
    // This is a copy, so filling it leaves the row of the unfilled text as it was for other
    // requests.
    LanguageTemplate filled = Require(request.Require(TEXT_KEY));
    for (const DataNode& argument : request.Entries()) {
        if (argument.key == TEXT_KEY) continue;
        const std::string placeholder = "{" + argument.key + "}";
        if (!Contains(filled.EN, placeholder)) argument.Fail("\"{0}\" has no place for {1}", filled.EN, placeholder);

        // Resolve returns the id of a row that is in the map, so at() finds it. A map does not
        // move its rows when others are added, which keeps the pointer valid.
        LanguageTemplate* inner = argument.IsScalar() ? nullptr : &_texts.at(Resolve(argument));
        // The id records each argument: "greet" with the name Ann becomes "greet(name=Ann)".
        // Different arguments thus lead to different rows.
        filled.Id += Format("({0}={1})", argument.key, inner ? inner->Id : argument.text);
        for (const LanguageType language : AllLanguages()) {
            std::string& text = filled.Column(language);
            text = ReplaceAll(text, placeholder, inner ? inner->Column(language) : argument.text);
        }
    }
    // If the id is already there, emplace keeps the old row, and its key is returned just the
    // same.
    return _texts.emplace(filled.Id, filled).first->first;
}

std::string TextCatalog::JoinSentences(const DataNode& list) {
    std::vector<std::string> ids;
    for (const DataNode& sentence : list.Items()) {
        std::string id = Resolve(sentence);
        // A repeated sentence is said once, at its first place: a, b, a becomes the id "a+b".
        if (std::ranges::count(ids, id) == 0) ids.push_back(std::move(id));
    }
    if (ids.empty()) list.Fail("there is nothing to say here");

    LanguageTemplate joined;
    joined.Id = Join(ids, "+");
    for (const LanguageType language : AllLanguages()) {
        std::vector<std::string> sentences;
        for (const std::string& id : ids) sentences.push_back(_texts.at(id).Column(language));
        joined.Column(language) = Join(sentences, BetweenSentences(language));
    }
    return _texts.emplace(joined.Id, joined).first->first;
}

std::string TextCatalog::Encode() {
    std::string file;
    for (auto& [id, row] : _texts) TableCodec::AppendRow(file, row);
    return file;
}

}  // namespace hx

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "config/language_template.h"
#include "engine/core/data_node.h"

namespace hx {

/// The game's texts in all languages, on their way into the Language table. A text that a language lacks is packed in
/// English.
class TextCatalog {
public:
    /// The code of the language that has every text, and so has to be added first.
    static constexpr std::string_view ENGLISH = "en_US";

    /// The document maps ids to texts. A translation must have the placeholders of its English text.
    void AddLanguage(std::string_view code, const DataNode& document);

    /// The id of the text that a table row asks for, in one of three forms: an id; `{text: id, name: value, ...}`,
    /// which fills the text's `{name}` placeholders with scalars or with texts of this same form; or a list of those,
    /// as sentences. The last two add a text to the catalog.
    std::string Resolve(const DataNode& request);

    /// The bytes of the Language table.
    std::string Encode();

private:
    LanguageTemplate& Require(const DataNode& id);
    std::string Fill(const DataNode& request);
    std::string JoinSentences(const DataNode& list);

    std::map<std::string, LanguageTemplate> _texts;
};

}  // namespace hx

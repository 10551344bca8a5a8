/*
 * Lists the text languages; their order from Chinese on is that of the language codes.
 */
#pragma once

namespace hx {

enum class LanguageType {
    None,
    Chinese,
    ChineseTraditional,
    English,
    French,
    Vietnamese,
    Arabic,
    German,
    Indonesian,
    Japanese,
    Korean,
    Portuguese,
    Turkish,
    Spanish,
    Russian,
    Thai,
    Italian,
    END
};

}  // namespace hx

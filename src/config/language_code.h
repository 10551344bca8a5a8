#pragma once

#include <optional>
#include <string_view>

#include "config/language_type.h"

namespace hx {

/// The language of a code such as "en_US" or "fr", as the text files are named. Empty for an unknown one.
std::optional<LanguageType> LanguageOfCode(std::string_view code);

}  // namespace hx

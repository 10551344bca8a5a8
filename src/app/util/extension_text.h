#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/ref.h"

namespace hx {

class Text;

/// Small operations on texts and the labels that show them. A label that is empty or destroyed is left alone.
namespace Extension {

/// An amount in short, cut rather than rounded: "9,999", "10K", "9,999K", "10M".
std::string Format(int num);

/// Cuts a text longer than `maxLength` UTF-16 units and appends `endWith`, which is also all an empty text gives.
std::string TextTruncate(std::string_view text, int maxLength, std::string_view endWith = "...");
/// Turns the escaped line breaks of a table's text into real ones.
std::string ReplaceChangeLine(std::string_view text);
/// Capitalises each word and lowers the rest.
std::string FirstUpper(std::string_view source);
/// "hp_bar" gives "HpBar", or "Hp_Bar" with the separator kept.
std::string ToPascalCase(std::string_view input, bool isKeepSeparator = false);

void SetTextValue(const Ref<Text>& label, const FormatArgument& value);
template <class First, class... Rest>
void SetTextValue(const Ref<Text>& label, std::string_view format, const First& first, const Rest&... rest) {
    SetTextValue(label, hx::Format(format, first, rest...));
}

}  // namespace Extension
}  // namespace hx

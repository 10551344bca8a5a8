#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace hx {

/// A described record as JSON: records and maps are objects, enumerations numbers, dates ISO 8601 texts. A date is
/// written within the years 1 to 9999, which are all that the reader takes.
std::string WriteJson(Field record);

/// Fills a record from JSON. A member that is missing or null keeps its value, and an unknown one is skipped.
/// Anything else that does not fit throws an error that names its place; the record is then half filled. So does a
/// `required` member of the record itself that is missing or null.
void ReadJson(Field record, std::string_view text, std::span<const std::string_view> required = {});

}  // namespace hx

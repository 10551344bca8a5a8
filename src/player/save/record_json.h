#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace hx {

/// A described record as JSON: records and maps are objects, enumerations numbers, dates ISO 8601 texts. A date is
/// written within the years 1 to 9999, which are all that the reader takes.
std::string WriteJson(Field record);

/// Fills a record from JSON. A member that is missing or null keeps its value, and an unknown one is skipped.
/// Anything else that does not fit throws an error that names its place; the record is then half filled. Returns how
/// many of the record's own members the text gave a value.
int ReadJson(Field record, std::string_view text);

/// The places, as paths of names and indices, at which `written` does not hold what `original` held: a member or an
/// item left out or given another value, and a member that a record within `original` lacked. The members that the
/// root itself lacked are no such places, as a record keeps those at the values that it begins with. Numbers compare
/// as the floats that they may have been read into, dates by the moment that they name, and an observable property's
/// type name not at all. Places listed in `ignored` are not compared; at most `most` places are returned.
std::vector<std::string> FindChanges(std::string_view original, std::string_view written,
                                     std::span<const std::string_view> ignored, size_t most);

}  // namespace hx

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/generator_object.h"
#include "config/table_codec.h"

/// Turns table files into rows.
namespace hx::GeneratorUtility {

/// The bytes of a table file, when there is one.
std::optional<std::string> GetContentStream(std::string_view fileName);

/// The same for a file that has to exist.
std::string RequireContent(std::string_view fileName);

/// Runs the row's `OnInit` and queues its delayed initialiser. The row must stay where it is until the queue has run.
void InitObj(IGeneratorObject& row);

/// Reads the one row of a single-row table. A missing file is logged and leaves the row as it is.
void LoadSingle(std::string_view fileName, IGeneratorObject& row);

/// The rows of a list table, initialised, in file order.
template <class Row>
std::vector<Row> Load(std::string_view fileName = Row::FILE_NAME) {
    std::vector<Row> rows = TableCodec::DecodeRows<Row>(RequireContent(fileName));
    for (Row& row : rows) InitObj(row);
    return rows;
}

}  // namespace hx::GeneratorUtility

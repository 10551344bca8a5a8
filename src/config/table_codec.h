#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/generator_object.h"

/// The table file format. A row is a protocol-buffers message with one field for each column, numbered from 1; a list
/// table is a message whose repeated field 1 holds the rows. Damaged bytes make the readers throw `Error`.
namespace hx::TableCodec {

/// Columns that the message leaves out keep their values; unknown fields are skipped.
void DecodeRow(std::string_view message, IGeneratorObject& row);

/// The row messages of a list table, as views into `file`.
std::vector<std::string_view> SplitRows(std::string_view file);

/// Columns at their default value take no space.
std::string EncodeRow(IGeneratorObject& row);

/// Adds a row to the bytes of a list table.
void AppendRow(std::string& file, IGeneratorObject& row);

template <class Row>
std::vector<Row> DecodeRows(std::string_view file) {
    std::vector<Row> rows;
    for (std::string_view message : SplitRows(file)) DecodeRow(message, rows.emplace_back());
    return rows;
}

}  // namespace hx::TableCodec

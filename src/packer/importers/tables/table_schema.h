#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "config/generator_object.h"

namespace hx {

/// What the values of a column stand for, where that is more than their type.
enum class ColumnKind {
    /// The key of a row of `target`.
    Row,
    /// The group column's value of some rows of `target`.
    Group,
    /// One text, for which a list is its sentences.
    Text,
    Texts,
    /// A location in the package.
    Asset,
    Formation,
    /// The name of an attribute.
    Attribute,
    /// A formula over the parameters of a battle action.
    BattleFormula,
    /// A formula whose only parameter is `target`.
    Formula,
};

struct ColumnSchema {
    /// With a dot for a column within a structured one.
    std::string_view path;
    ColumnKind kind;
    std::string_view target = {};
    /// When set, this holds only where the column beside it of that name has that value.
    std::string_view whenColumn = {};
    std::string_view whenValue = {};
};

/// What the packer knows about a table beyond the description of its row.
struct TableSchema {
    /// As the sources write it.
    std::string_view name;
    std::string_view fileName;
    /// Empty for a table with a single row.
    std::string_view keyColumn;
    std::string_view groupColumn;
    std::vector<ColumnSchema> columns;
    std::function<std::unique_ptr<IGeneratorObject>()> newRow;
    /// For the battle tables: bake the loaded row with a key, and then the whole table.
    std::function<void(int id)> bakeRow;
    std::function<void()> bakeTable;
};

/// Every table but the texts; the battle tables in the order of their bake.
std::span<const TableSchema> TableSchemas();

/// Null when there is no such table.
const TableSchema* FindTableSchema(std::string_view name);

}  // namespace hx

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/generator_config.h"
#include "packer/importers/tables/patterns.h"
#include "packer/importers/tables/table_schema.h"

namespace hx {

class TextCatalog;

/// Turns the table sources into table files; content/tables/README.md describes the sources. A mistake throws a
/// `DataError` that begins with its place.
class TableCompiler {
public:
    /// A location that a row names.
    struct AssetUse {
        std::string location;
        std::string where;
    };

    /// Composed texts are added to the catalog.
    explicit TableCompiler(TextCatalog& texts) : _texts(texts) {}

    /// Every document is given to the first of these before any is given to the second.
    void AddDefinitions(const DataNode& document);
    void AddRows(const DataNode& document);

    /// A message for each id that names no row.
    std::vector<std::string> DanglingReferences() const;

    /// All tables, the texts included.
    std::vector<TableFile> Encode();

    /// In file order.
    std::vector<int> IdsOf(std::string_view table) const;

    /// The file and line of a row, or the folder of the sources when there is no such row.
    std::string WhereIs(std::string_view table, int id) const;

    const std::vector<AssetUse>& AssetUses() const { return _assetUses; }

private:
    /// A row or a group: what it holds, and where it was first written.
    struct Entry {
        std::string content;
        std::string where;
    };
    using Entries = std::map<int, Entry>;

    struct Table {
        std::string file;
        std::vector<int> ids;
        Entries rows;
        Entries groups;
    };

    struct Reference {
        const ColumnSchema* column;
        int id;
        std::string where;
    };

    static int DeriveId(const Entries& taken, const std::string& content);

    void AddTables(const DataNode& node);
    void AddToTable(const TableSchema& schema, const DataNode& node);
    int AddRow(const TableSchema& schema, const DataNode& node);
    int AddGroup(const TableSchema& schema, const DataNode& node);
    int Store(const TableSchema& schema, IGeneratorObject& row, const DataNode& source, std::string_view salt = {});

    std::unique_ptr<IGeneratorObject> ReadRow(const TableSchema& schema, DataNode node);
    void ResolveColumns(const TableSchema& schema, DataNode& record, const std::string& prefix);
    void ResolveValue(const ColumnSchema& column, DataNode& value);
    void ResolveReference(const ColumnSchema& column, DataNode& value);

    TextCatalog& _texts;
    Patterns _patterns;
    std::map<std::string_view, Table> _tables;
    std::vector<Reference> _references;
    std::vector<AssetUse> _assetUses;
};

}  // namespace hx

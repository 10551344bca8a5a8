/*
 * Compiles the table sources into encoded table files. Definitions of all documents have to be
 * added before the rows that use them, because AddRows expands patterns as it goes. Each row
 * passes through ReadRow, which resolves texts, nested rows and references, and then Store, which
 * settles its id, refuses conflicts and appends it to its table. References by id are only
 * collected on the way, so DanglingReferences and Encode belong after the last AddRows.
 */
#include "packer/importers/tables/table_compiler.h"

#include <algorithm>

#include "battle/base/attributes/attribute_type.h"
#include "battle/base/formula/expression_parser.h"
#include "battle/data/formula/expression_handler.h"
#include "engine/assets/asset.h"
#include "engine/core/bytes.h"
#include "engine/core/field_reader.h"
#include "engine/core/text_utils.h"
#include "packer/importers/tables/text_catalog.h"

namespace hx {
namespace {

constexpr std::string_view DEFINE_KEY = "define";
constexpr std::string_view ROWS_KEY = "rows";
constexpr std::string_view SAYS_KEY = "says";
constexpr std::string_view SAYS_ONLY_KEY = "saysOnly";
constexpr std::string_view DESCRIBED = "described";

// Clear of the ids that are written by hand, and below 2^24, since formulas carry ids in single precision.
constexpr int FIRST_DERIVED_ID = 10'000'000;
// Hashing gives ids from 10,000,000 to 15,999,999. That leaves 777,216 numbers below 2^24 for
// DeriveId to step into when ids at the end of the range are taken.
constexpr int DERIVED_ID_COUNT = 6'000'000;

/// The items of a list, or else the node itself.
std::span<DataNode> ItemsOf(DataNode& node) { return node.IsList() ? node.children : std::span(&node, 1); }

// The name must be that of a field of the row, since the search result is used directly. Callers
// pass the key and group columns of the row's own schema.
Field ColumnOf(IGeneratorObject& row, std::string_view name) {
    const std::vector<NamedField> columns = ListFields(Field::Of(row));
    return std::ranges::find(columns, name, &NamedField::name)->field;
}

int GetNumber(IGeneratorObject& row, std::string_view name) {
    const Field column = ColumnOf(row, name);
    return static_cast<int>(column.type->GetInteger(column.address));
}

void SetNumber(IGeneratorObject& row, std::string_view name, int number) {
    const Field column = ColumnOf(row, name);
    column.type->SetInteger(column.address, number);
}

// One path can be listed several times with different conditions, when a neighbouring column
// decides what it holds. The first entry without a condition, or whose neighbour has the wanted
// text, is taken, so the order in the schema matters.
const ColumnSchema* FindColumn(const TableSchema& schema, std::string_view path, const DataNode& record) {
    for (const ColumnSchema& column : schema.columns) {
        if (column.path != path) continue;
        const DataNode* beside = record.Find(column.whenColumn);
        if (column.whenColumn.empty() || (beside && beside->text == column.whenValue)) return &column;
    }
    return nullptr;
}

/// Collects, in the order written, what a row and the rows written within it say about themselves.
void GatherSentences(const DataNode& node, std::vector<DataNode>& sentences) {
    // A summary stands for everything below it, so neither the node's own notes nor those of
    // nested rows are gathered.
    if (const DataNode* summary = node.IsMap() ? node.Find(SAYS_ONLY_KEY) : nullptr)
        return sentences.push_back(*summary);
    for (const DataNode& child : node.children) {
        child.key == SAYS_KEY ? sentences.push_back(child) : GatherSentences(child, sentences);
    }
}

/// Fills in the columns that ask for the row's description, and takes out the notes that it is made of.
void ApplyDescription(DataNode& row) {
    for (DataNode& column : row.children) {
        if (!column.IsScalar() || column.text != DESCRIBED) continue;
        std::vector<DataNode> sentences;
        GatherSentences(row, sentences);
        column.kind = DataNode::Kind::List;
        column.children = std::move(sentences);
    }
    // The notes go after the loop, since more than one column may ask for the description. They
    // are not columns, so they must be gone before the fields are read.
    std::erase_if(row.children,
                  [](const DataNode& entry) { return entry.key == SAYS_KEY || entry.key == SAYS_ONLY_KEY; });
}

Expression Compile(const DataNode& formula) {
    // Formulas may be written with spaces, which are taken out before parsing. The message still
    // shows the text as written.
    const std::string text = ReplaceAll(formula.AsText(), " ", "");
    try {
        return ExpressionParser().EvaluateExpression(text);
    } catch (const Error& error) {
        formula.Fail("\"{0}\" is no formula: {1}", formula.text, error.what());
    }
}

// A battle formula may use whatever parameters ExpressionHandler knows. Any other formula has a
// single allowed parameter, the one named by the column's target.
void CheckFormula(const ColumnSchema& column, const DataNode& formula) {
    for (const Parameter& parameter : Compile(formula).Parameters) {
        const bool isKnown = column.kind == ColumnKind::BattleFormula ? ExpressionHandler::IsParameter(parameter.Name)
                                                                      : parameter.Name == column.target;
        if (!isKnown) formula.Fail("\"{0}\" cannot be used in this formula", parameter.Name);
    }
}

}  // namespace

void TableCompiler::AddDefinitions(const DataNode& document) {
    if (const DataNode* definitions = document.Find(DEFINE_KEY)) {
        for (const DataNode& definition : definitions->Entries()) _patterns.Define(definition);
    }
}

void TableCompiler::AddRows(const DataNode& document) {
    for (const DataNode& section : document.Entries()) {
        if (section.key == DEFINE_KEY) continue;
        if (const TableSchema* schema = FindTableSchema(section.key)) {
            AddToTable(*schema, _patterns.Expand(section));
        } else if (_patterns.IsPattern(section.key)) {
            for (const DataNode& arguments : section.Items()) AddTables(_patterns.Apply(section.key, arguments));
        } else {
            section.Fail("\"{0}\" is neither a table nor a pattern", section.key);
        }
    }
}

// Takes the result of a pattern: a map from table names to rows, or a list of such maps, nested as
// deep as need be.
void TableCompiler::AddTables(const DataNode& node) {
    for (const DataNode& child : node.children) {
        if (node.IsList()) {
            AddTables(child);
            continue;
        }
        const TableSchema* schema = FindTableSchema(child.key);
        if (!schema) child.Fail("\"{0}\" is neither a table nor a parameter", child.key);
        // The rows get the position of the whole result, which Instantiate set to the use of the
        // pattern. A mistake is then reported where the pattern was used and not inside its
        // definition.
        DataNode rows = child;
        rows.file = node.file;
        rows.line = node.line;
        AddToTable(*schema, rows);
    }
}

void TableCompiler::AddToTable(const TableSchema& schema, const DataNode& node) {
    if (node.IsList()) {
        for (const DataNode& item : node.children) AddToTable(schema, item);
    } else if (node.Find(ROWS_KEY)) {
        AddGroup(schema, node);
    } else {
        AddRow(schema, node);
    }
}

int TableCompiler::AddRow(const TableSchema& schema, const DataNode& node) {
    return Store(schema, *ReadRow(schema, node), node);
}

int TableCompiler::AddGroup(const TableSchema& schema, const DataNode& node) {
    if (schema.groupColumn.empty()) node.Fail("the rows of {0} do not form groups", schema.name);
    const std::vector<DataNode>& members = node.Require(ROWS_KEY).Items();
    if (members.empty()) node.Fail("a group needs rows");

    std::vector<std::unique_ptr<IGeneratorObject>> rows;
    std::string content;
    // Members are copied and take over the group's other entries, but what a member says itself
    // wins. With `b: 9` beside the rows `a: 1` and `a: 2, b: 3`, the first gets b = 9 and the
    // second keeps 3.
    for (DataNode member : members) {
        for (const DataNode& shared : node.Entries()) {
            if (shared.key != ROWS_KEY && !member.Find(shared.key)) member.children.push_back(shared);
        }
        rows.push_back(ReadRow(schema, std::move(member)));
        // The group's id can depend on the content of all its rows, so they are read first and
        // stored in a second pass.
        TableCodec::AppendRow(content, *rows.back());
    }

    Entries& groups = _tables[schema.name].groups;
    // The first row decides: its group number, if not 0, is set on all the rows, and 0 means that
    // none was written.
    const int written = GetNumber(*rows.front(), schema.groupColumn);
    const int id = written != 0 ? written : DeriveId(groups, content);
    groups.emplace(id, Entry{content, node.Where()});
    for (size_t i = 0; i < rows.size(); ++i) {
        SetNumber(*rows[i], schema.groupColumn, id);
        // The place in the group keeps two equal rows of it apart.
        Store(schema, *rows[i], members[i], ToText(i));
    }
    return id;
}

// Equal content leads to the same id, so a row or group written twice is shared. If the hashed id
// belongs to other content, the next free one is taken: with 10,000,005 in use it tries
// 10,000,006. After such a clash the ids depend on the order in which the rows were added.
int TableCompiler::DeriveId(const Entries& taken, const std::string& content) {
    int id = FIRST_DERIVED_ID + static_cast<int>(HashBytes(content) % DERIVED_ID_COUNT);
    while (taken.contains(id) && taken.at(id).content != content) ++id;
    return id;
}

int TableCompiler::Store(const TableSchema& schema, IGeneratorObject& row, const DataNode& source,
                         std::string_view salt) {
    Table& table = _tables[schema.name];
    // The content is encoded before a derived id is set, because the id is computed from it and a
    // repeated row has to give the same content again. The salt goes into the comparison and the
    // hash, not into the file.
    const std::string content = TableCodec::EncodeRow(row).append(salt);
    const bool isSingle = schema.keyColumn.empty();
    // What counts is whether the key column was written, so a written 0 is kept as an id.
    const bool needsId = !isSingle && !source.Find(schema.keyColumn);
    if (needsId) SetNumber(row, schema.keyColumn, DeriveId(table.rows, content));
    const int id = isSingle ? 0 : GetNumber(row, schema.keyColumn);
    if (id < 0) source.Fail("an id cannot be negative");

    // An existing entry is left as it is. The same id with the same content is a repetition and
    // returns below without a second copy in the file, while different content is an error that
    // names the earlier place. A table without a key column uses id 0 for its one row, so the same
    // rule holds there.
    const auto [entry, isNew] = table.rows.emplace(id, Entry{content, source.Where()});
    if (entry->second.content != content)
        source.Fail("{0} {1} is already at {2}", schema.name, id, entry->second.where);
    if (!isNew) return id;

    table.ids.push_back(id);
    // Rows written one by one with a group number also make the group known to references. For a
    // group from AddGroup the entry is already there, and this changes nothing.
    if (!schema.groupColumn.empty()) table.groups.emplace(GetNumber(row, schema.groupColumn), entry->second);
    if (isSingle) {
        table.file = TableCodec::EncodeRow(row);
    } else {
        TableCodec::AppendRow(table.file, row);
    }
    return id;
}

std::unique_ptr<IGeneratorObject> TableCompiler::ReadRow(const TableSchema& schema, DataNode node) {
    if (!node.IsMap()) node.Fail("expected the columns of a row of {0}", schema.name);
    // The description has to come first: it gathers notes from nested rows, and ResolveColumns
    // replaces those rows by their ids.
    ApplyDescription(node);
    ResolveColumns(schema, node, "");
    std::unique_ptr<IGeneratorObject> row = schema.newRow();
    ReadFields(*row, node);
    return row;
}

// Walks nested maps with a dotted path, so ID inside BattleEventData is looked up as
// BattleEventData.ID. Conditions on a neighbour are tested within the same map. An entry that is a
// list has its items resolved one by one, except in a Text column, where the list as a whole makes
// one text.
void TableCompiler::ResolveColumns(const TableSchema& schema, DataNode& record, const std::string& prefix) {
    for (DataNode& entry : record.children) {
        const std::string path = prefix + entry.key;
        const ColumnSchema* column = FindColumn(schema, path, record);
        const bool isOneText = column && column->kind == ColumnKind::Text;
        for (DataNode& value : isOneText ? std::span(&entry, 1) : ItemsOf(entry)) {
            if (column) {
                ResolveValue(*column, value);
            } else if (value.IsMap()) {
                ResolveColumns(schema, value, path + ".");
            }
        }
    }
}

void TableCompiler::ResolveValue(const ColumnSchema& column, DataNode& value) {
    switch (column.kind) {
        case ColumnKind::Row:
        case ColumnKind::Group: return ResolveReference(column, value);
        case ColumnKind::Text:
        case ColumnKind::Texts: value = ScalarAt(value, _texts.Resolve(value)); return;
        case ColumnKind::Asset:
            // Paths are relative to the package root unless they begin with Assets/. The value
            // itself is changed, so the table holds the full path.
            if (!value.AsText().starts_with("Assets/")) value.text.insert(0, PACKAGE_ROOT);
            return _assetUses.push_back({value.text, value.Where()});
        // The value stays as written, and the path built from it is recorded as a use: 12 stands
        // for Formation/12.asset under the package root.
        case ColumnKind::Formation:
            return _assetUses.push_back(
                {Format("{0}Formation/{1}.asset", PACKAGE_ROOT, value.AsText()), value.Where()});
        case ColumnKind::Attribute:
            if (!ParseEnum<AttributeType>(value.AsText())) value.Fail("there is no attribute \"{0}\"", value.text);
            return;
        case ColumnKind::BattleFormula:
        case ColumnKind::Formula: return CheckFormula(column, value);
    }
}

// A plain number may refer to a row that is added later, so it is noted and checked at the end. A
// map is a row or group written in place: it is stored at once in its own table, before the row
// around it, and its id takes its place. The note keeps a pointer to the column, so the schemas
// must outlive it.
void TableCompiler::ResolveReference(const ColumnSchema& column, DataNode& value) {
    if (!value.IsMap()) return _references.push_back({&column, value.AsInt(), value.Where()});
    const TableSchema& target = *FindTableSchema(column.target);
    value = ScalarAt(value, ToText(column.kind == ColumnKind::Group ? AddGroup(target, value) : AddRow(target, value)));
}

std::vector<std::string> TableCompiler::DanglingReferences() const {
    std::vector<std::string> mistakes;
    for (const auto& [column, id, where] : _references) {
        const bool isGroup = column->kind == ColumnKind::Group;
        const auto table = _tables.find(column->target);
        // An id of 0 means no reference. A table that got no rows has no entry, and then any other
        // id dangles.
        if (id == 0 || (table != _tables.end() && (isGroup ? table->second.groups : table->second.rows).contains(id)))
            continue;
        mistakes.push_back(Format("{0}: {1} has no {2} {3}", where, column->target, isGroup ? "group" : "row", id));
    }
    return mistakes;
}

std::vector<TableFile> TableCompiler::Encode() {
    std::vector<TableFile> files{{std::string(LanguageTemplate::FILE_NAME), _texts.Encode()}};
    // Each schema gives a file, and a table without rows gives an empty one, since the lookup
    // creates it. That lookup is why this method is not const.
    for (const TableSchema& schema : TableSchemas())
        files.push_back({std::string(schema.fileName), _tables[schema.name].file});
    return files;
}

// The ids come in the order in which the rows were first stored, which is also their order in the
// file.
std::vector<int> TableCompiler::IdsOf(std::string_view table) const {
    return _tables.contains(table) ? _tables.at(table).ids : std::vector<int>();
}

// An id without a row gets the folder as its place, so a message about a missing row still has
// something to point to.
std::string TableCompiler::WhereIs(std::string_view table, int id) const {
    const bool exists = _tables.contains(table) && _tables.at(table).rows.contains(id);
    return exists ? _tables.at(table).rows.at(id).where : "content/tables";
}

}  // namespace hx

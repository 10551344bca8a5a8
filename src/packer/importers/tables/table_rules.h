#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "packer/importers/tables/table_compiler.h"

namespace hx {

/// Collects the breaches of what the game's code takes for granted about the rows, most of which would otherwise show
/// only in the middle of a fight. The checks read the loaded and baked tables.
class TableRules {
public:
    /// The rules of one row.
    class Row {
    public:
        Row(TableRules& rules, std::string_view table, int id) : _rules(rules), _table(table), _id(id) {}

        void Expect(bool holds, std::string_view rule) const {
            if (holds) return;
            _rules._breaches.push_back(
                Format("{0}: {1} {2}: {3}", _rules._sources.WhereIs(_table, _id), _table, _id, rule));
        }

    private:
        TableRules& _rules;
        std::string_view _table;
        int _id;
    };

    explicit TableRules(const TableCompiler& sources) : _sources(sources) {}

    Row For(std::string_view table, int id) { return {*this, table, id}; }

    /// For the rows that the code names by id.
    template <class Manager>
    void ExpectRows(std::string_view table, std::initializer_list<int> ids) {
        for (const int id : ids) For(table, id).Expect(Manager::Instance().IsExists(id), "the game needs this row");
    }

    const std::vector<std::string>& Breaches() const { return _breaches; }

private:
    const TableCompiler& _sources;
    std::vector<std::string> _breaches;
};

void CheckBattleTables(TableRules& rules);
void CheckCollectionTables(TableRules& rules);
void CheckJourneyTables(TableRules& rules);

/// The bodies, pictures and clips that rows name by parts, against the default package.
void CheckRowAssets(TableRules& rules);

template <class T>
bool IsOneOf(T value, std::initializer_list<T> values) {
    return std::ranges::count(values, value) > 0;
}

}  // namespace hx

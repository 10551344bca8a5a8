#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/battle/template_asset.h"

namespace hx {

/// Converts the columns of one row for its baked record. A column that is too long throws an error that names the row.
class RowBaker {
public:
    RowBaker(std::string_view table, int id) : _table(table), _id(id) {}

    std::string_view Name(const std::string& column) const { return Text(column, MAX_NAME_BYTES); }
    std::string_view Path(const std::string& column) const { return Text(column, MAX_PATH_BYTES); }

    template <class T>
    FixedList<T, MAX_BAKED_LIST_SIZE> List(const std::vector<T>& column) const {
        CheckListSize(column.size());
        FixedList<T, MAX_BAKED_LIST_SIZE> list;
        for (const T& item : column) list.push_back(item);
        return list;
    }

private:
    static constexpr size_t MAX_NAME_BYTES = 61;
    static constexpr size_t MAX_PATH_BYTES = 125;

    std::string_view Text(const std::string& column, size_t maxBytes) const;
    void CheckListSize(size_t size) const;

    std::string_view _table;
    int _id;
};

/// Null for an empty column. Blanks do not count.
ExpressionReference CompileFormula(const std::string& column);

/// The set that has bit n for each item n, modulo 32.
template <class T>
int BitSet(const std::vector<T>& bitNumbers) {
    constexpr uint32_t BITS = 32;
    uint32_t bits = 0;
    for (const T number : bitNumbers) bits |= 1u << (static_cast<uint32_t>(number) % BITS);
    return static_cast<int>(bits);
}

}  // namespace hx

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "config/fixed_list.h"

namespace hx {

class Expression;

/// The most items in a list column of a battle table.
inline constexpr size_t MAX_BAKED_LIST_SIZE = 7;

using IdList = FixedList<int, MAX_BAKED_LIST_SIZE>;

/// A formula column in compiled form; null for an empty column.
using ExpressionReference = std::shared_ptr<const Expression>;

namespace config_errors {
[[noreturn]] void ThrowMissingRecord(std::string_view asset, int id);
[[noreturn]] void ThrowNullReference();
}  // namespace config_errors

/// What a baked record points to; throws for a reference that its row left empty.
template <class T>
const T& Follow(const T* reference) {
    if (!reference) config_errors::ThrowNullReference();
    return *reference;
}

/// Adds to a battle table's row its baked record: the read-only form that the battle uses, in which ids of other tables
/// are resolved to pointers, formulas are compiled, and texts are views into the row.
template <class Row, class Data>
class BakedRow : public Row {
public:
    /// Bakes on the first call, which needs the tables that the record points into to be baked already.
    const Data& GetData() {
        if (!_data) _data = Data::Bake(*this);
        return *_data;
    }

private:
    std::optional<Data> _data;
};

/// The baked records of one table by key. Between `Init` and `Dispose` any thread may read it. `Asset` supplies its
/// name for messages as `NAME`.
template <class Asset, class Manager, class Data>
class TemplateAsset {
public:
    static Asset& Instance() {
        static Asset instance;
        return instance;
    }

    /// Bakes every row of the table. When a row fails, the map stays as it was.
    void Init() {
        const auto rows = Manager::Instance().Rows();
        std::unordered_map<int, const Data*> datas(rows.size());
        for (auto& row : rows) datas.emplace(static_cast<int>(Manager::GetId(row)), &row.GetData());
        _datas = std::move(datas);
    }

    void Dispose() { _datas.clear(); }

    /// Never null: throws when the table has no such row.
    const Data* GetItemReference(int id) const {
        const auto found = _datas.find(id);
        if (found == _datas.end()) config_errors::ThrowMissingRecord(Asset::NAME, id);
        return found->second;
    }

    const Data& GetItemTemplate(int id) const { return *GetItemReference(id); }

private:
    std::unordered_map<int, const Data*> _datas;
};

}  // namespace hx

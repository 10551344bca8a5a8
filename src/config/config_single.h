#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/generator_utility.h"

namespace hx {

namespace config_errors {
[[noreturn]] void ThrowNotBuilt(std::string_view manager);
[[noreturn]] void ThrowDuplicateKey(std::string_view key, std::string_view manager);
[[noreturn]] void ThrowMissingKey(std::string_view key, std::string_view manager);
void LogMissingKey(std::string_view key, std::string_view manager);
}  // namespace config_errors

/// The base of a table's manager: the one object of the process that owns the table's rows. `Manager` supplies its
/// name for messages as `NAME`.
template <class Manager>
class ConfigSingle {
public:
    ConfigSingle(const ConfigSingle&) = delete;
    ConfigSingle& operator=(const ConfigSingle&) = delete;

    /// Throws while the table is not loaded.
    static Manager& Instance() {
        if (!_instance) config_errors::ThrowNotBuilt(Manager::NAME);
        return *_instance;
    }
    static bool IsInstanceCreated() { return _instance != nullptr; }
    static void Reset() { _instance.reset(); }

protected:
    ConfigSingle() = default;
    virtual ~ConfigSingle() = default;

    /// Builds what the manager derives from its rows.
    virtual void OnInitFinish() {}

    /// Makes `manager` the instance, unless its `OnInitFinish` throws.
    static void Publish(std::unique_ptr<Manager> manager) {
        static_cast<ConfigSingle&>(*manager).OnInitFinish();
        _instance = std::move(manager);
    }

private:
    static inline std::unique_ptr<Manager> _instance;
};

/// The manager of a table whose rows have a key, given by `Manager::GetId(row)`. Rows never move or die while the
/// table is loaded, which in the game is for the whole process, so a pointer to one may be kept.
template <class Manager, class RowType, class Key = int>
class ConfigSingleExtend : public ConfigSingle<Manager> {
public:
    using Row = RowType;

    /// Builds the manager from the table's file. After a failure there is no instance.
    static void Load() {
        Manager::Reset();
        Create(GeneratorUtility::Load<Row>());
    }

    /// Builds the manager from rows in memory, as `Load` does from a file.
    static void LoadRows(std::vector<Row> rows) {
        Manager::Reset();
        for (Row& row : rows) GeneratorUtility::InitObj(row);
        Create(std::move(rows));
    }

    /// Null, with an error logged, when no row has the key.
    Row* GetItemTemplate(const Key& id) {
        Row* row = Get(id);
        if (!row) config_errors::LogMissingKey(KeyText(id), Manager::NAME);
        return row;
    }

    /// Null, quietly, when no row has the key.
    Row* Get(const Key& id) {
        const auto found = _dict.find(id);
        return found == _dict.end() ? nullptr : found->second;
    }

    /// For callers that cannot go on without the row: throws when no row has the key.
    Row& Require(const Key& id) {
        Row* row = Get(id);
        if (!row) config_errors::ThrowMissingKey(KeyText(id), Manager::NAME);
        return *row;
    }

    bool IsExists(const Key& id) const { return _dict.contains(id); }

    /// In file order.
    std::span<Row> Rows() { return _rows; }

    /// A new list of all rows, in file order.
    std::vector<Row*> GetTemplates() {
        return Where([](const Row&) { return true; });
    }

protected:
    template <class Predicate>
    std::vector<Row*> Where(Predicate matches) {
        std::vector<Row*> found;
        for (Row& row : _rows) {
            if (matches(row)) found.push_back(&row);
        }
        return found;
    }

    template <class Predicate>
    Row* FirstWhere(Predicate matches) {
        for (Row& row : _rows) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

private:
    static void Create(std::vector<Row> rows) {
        auto manager = std::make_unique<Manager>();
        manager->Init(std::move(rows));
        ConfigSingleExtend::Publish(std::move(manager));
    }

    void Init(std::vector<Row> rows) {
        _rows = std::move(rows);
        _dict.reserve(_rows.size());
        for (Row& row : _rows) {
            const Key& id = Manager::GetId(row);
            if (!_dict.emplace(id, &row).second) config_errors::ThrowDuplicateKey(KeyText(id), Manager::NAME);
        }
    }

    static std::string KeyText(const Key& id) {
        if constexpr (std::is_convertible_v<Key, std::string_view>) {
            return std::string(id);
        } else {
            return std::to_string(static_cast<int>(id));
        }
    }

    std::vector<Row> _rows;
    std::unordered_map<Key, Row*> _dict;
};

/// The manager of a table with a single row.
template <class Manager, class RowType>
class ConfigConstExtend : public ConfigSingle<Manager> {
public:
    using Row = RowType;

    static void Load() {
        Manager::Reset();
        Row row;
        GeneratorUtility::LoadSingle(Row::FILE_NAME, row);
        LoadRow(std::move(row));
    }

    /// Builds the manager from a row in memory.
    static void LoadRow(Row row) {
        auto manager = std::make_unique<Manager>();
        manager->_item = std::move(row);
        ConfigConstExtend::Publish(std::move(manager));
    }

    Row& GetItemTemplate() { return _item; }

private:
    Row _item;
};

}  // namespace hx

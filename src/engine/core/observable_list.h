#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/signal.h"

namespace hx {

enum class NotifyCollectionChangedAction { Add, Remove, Replace, Move, Reset };

/// One change of an observable list. An index that does not apply is -1.
template <class T>
struct CollectionChange {
    NotifyCollectionChangedAction Action = NotifyCollectionChangedAction::Reset;
    std::vector<T> NewItems{};
    int NewStartingIndex = -1;
    std::vector<T> OldItems{};
    int OldStartingIndex = -1;
};

/// A list that announces every change, even one that leaves it equal. A bad index throws before anything changes.
template <class T>
class ObservableList final : public std::enable_shared_from_this<ObservableList<T>> {
public:
    using Change = CollectionChange<T>;
    using value_type = T;

    /// Throws when it is used after the list has changed.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const ObservableList& list, int index) : _list(&list), _index(index), _version(list._version) {}

        const T& operator*() const {
            CheckUnchanged();
            return (*_list)[_index];
        }
        const T* operator->() const { return &**this; }
        Iterator& operator++() {
            CheckUnchanged();
            ++_index;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        void CheckUnchanged() const {
            if (_version != _list->_version) throw Error("The list was changed while it was being walked");
        }

        const ObservableList* _list = nullptr;
        int _index = 0;
        unsigned _version = 0;
    };

    ObservableList() = default;
    explicit ObservableList(std::vector<T> items) : _items(std::move(items)) {}
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;

    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int index) const { return At(_items, index); }
    const std::vector<T>& Items() const { return _items; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// The first place of the item, or -1.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(_items, item);
        return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
    }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void AddRange(std::vector<T> items) { InsertRange(Count(), std::move(items)); }
    void Insert(int index, T item) { InsertRange(index, std::vector<T>(1, std::move(item))); }

    void InsertRange(int index, std::vector<T> items) {
        CheckIndex(index, Count() + 1);
        BeginChange();
        _items.insert(_items.begin() + index, items.begin(), items.end());
        Announce({.Action = Action::Add, .NewItems = std::move(items), .NewStartingIndex = index});
    }

    void Set(int index, T item) {
        CheckIndex(index, Count());
        BeginChange();
        T old = std::exchange(_items[index], item);
        Announce({Action::Replace, {std::move(item)}, index, {std::move(old)}, index});
    }

    /// Removes the first equal item; returns whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }

    void RemoveRange(int index, int count) {
        CheckIndex(index, Count());
        if (count < 0 || count > Count() - index) throw Error("Cannot remove {0} items from index {1}", count, index);
        BeginChange();
        const auto first = _items.begin() + index;
        std::vector<T> removed(first, first + count);
        _items.erase(first, first + count);
        Announce({.Action = Action::Remove, .OldItems = std::move(removed), .OldStartingIndex = index});
    }

    void Move(int oldIndex, int newIndex) {
        CheckIndex(oldIndex, Count());
        CheckIndex(newIndex, Count());
        BeginChange();
        const T item = _items[oldIndex];
        _items.erase(_items.begin() + oldIndex);
        _items.insert(_items.begin() + newIndex, item);
        Announce({Action::Move, {item}, newIndex, {item}, oldIndex});
    }

    void Clear() {
        BeginChange();
        _items.clear();
        Announce({.Action = Action::Reset});
    }

    void ClearCollectionChangedEvent() { CollectionChanged.DisconnectAll(); }

    /// Raised first: with "Count" when the length can have changed, then with "Item[]".
    Signal<std::string_view> PropertyChanged;
    /// A handler may change the list only when it is the sole one: the others would hear the changes out of order.
    Signal<const Change&> CollectionChanged;

private:
    using Action = NotifyCollectionChangedAction;
    friend struct FieldTraits<ObservableList>;

    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit) throw Error("ArgumentOutOfRangeException:{0}", index);
    }

    void BeginChange() {
        if (_busyCount > 0 && CollectionChanged.HandlerCount() > 1) {
            throw Error("The list cannot change while it announces a change to several handlers");
        }
        ++_version;
    }

    /// A handler's exception leaves the change, which is made already.
    void Announce(const Change& change) {
        const auto keepAlive = this->weak_from_this().lock();  // a handler may let go of the list
        if (change.Action != Action::Replace && change.Action != Action::Move) {
            PropertyChanged.RaiseUnguarded("Count");
        }
        PropertyChanged.RaiseUnguarded("Item[]");
        ++_busyCount;
        try {
            CollectionChanged.RaiseUnguarded(change);
        } catch (...) {
            --_busyCount;
            throw;
        }
        --_busyCount;
    }

    std::vector<T> _items;
    int _busyCount = 0;
    unsigned _version = 0;
};

/// Readers and writers see a plain list. Reading announces nothing: a record is loaded before it is observed.
template <class T>
struct FieldTraits<ObservableList<T>> final : FieldType {
    constexpr FieldTraits() : FieldType(FieldKind::List) {}
    size_t Size(const void* list) const override { return static_cast<const ObservableList<T>*>(list)->size(); }
    void Resize(void* list, size_t size) const override { ItemsOf(list).resize(size); }
    Field Item(void* list, size_t index) const override { return Field::Of(ItemsOf(list).at(index)); }

private:
    static std::vector<T>& ItemsOf(void* list) { return static_cast<ObservableList<T>*>(list)->_items; }
};

}  // namespace hx

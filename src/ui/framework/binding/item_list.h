#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/observable_list.h"
#include "ui/framework/view_data.h"

namespace hx {

/// A list of any item type, as list views see it: an observable list, a copy of a plain one, or none.
class ItemList {
public:
    /// `index` is where the items came, went or were replaced, or where one was moved from.
    struct Change {
        NotifyCollectionChangedAction action;
        int index = 0;
        int movedTo = 0;
        std::vector<ViewData> oldItems;
        std::vector<ViewData> newItems;
    };

    ItemList() = default;
    ItemList(std::nullptr_t) {}

    template <class T>
    ItemList(std::shared_ptr<ObservableList<T>> list) {
        if (list) _source = std::make_shared<Source<T>>(std::move(list));
    }

    template <class T>
    ItemList(std::vector<T> items) : ItemList(std::make_shared<ObservableList<T>>(std::move(items))) {}

    int Count() const { return _source ? _source->Count() : 0; }
    /// An item that is itself a list comes as an ItemList. Throws for a bad index.
    ViewData operator[](int index) const {
        if (!_source) throw Error("There is no list to take item {0} from", index);
        return _source->Item(index);
    }

    Connection Observe(std::function<void(const Change&)> handler) const {
        return _source ? _source->Observe(std::move(handler)) : Connection();
    }

    /// Whether both stand for the very same list.
    bool operator==(const ItemList& other) const { return Identity() == other.Identity(); }

private:
    struct ISource {
        virtual ~ISource() = default;
        virtual const void* Identity() const = 0;
        virtual int Count() const = 0;
        virtual ViewData Item(int index) const = 0;
        virtual Connection Observe(std::function<void(const Change&)> handler) const = 0;
    };

    template <class T>
    struct Source final : ISource {
        explicit Source(std::shared_ptr<ObservableList<T>> list) : list(std::move(list)) {}

        const void* Identity() const override { return list.get(); }
        int Count() const override { return list->Count(); }
        ViewData Item(int index) const override { return Box((*list)[index]); }

        Connection Observe(std::function<void(const Change&)> handler) const override {
            return list->CollectionChanged.Connect([handler = std::move(handler)](const CollectionChange<T>& change) {
                const bool isAdd = change.Action == NotifyCollectionChangedAction::Add;
                handler({change.Action, isAdd ? change.NewStartingIndex : change.OldStartingIndex,
                         change.NewStartingIndex, BoxAll(change.OldItems), BoxAll(change.NewItems)});
            });
        }

        static ViewData Box(const T& item) {
            if constexpr (std::convertible_to<T, ItemList>) {
                return ItemList(item);
            } else {
                return item;
            }
        }

        static std::vector<ViewData> BoxAll(const std::vector<T>& items) {
            std::vector<ViewData> boxed;
            std::ranges::transform(items, std::back_inserter(boxed), Box);
            return boxed;
        }

        std::shared_ptr<ObservableList<T>> list;
    };

    const void* Identity() const { return _source ? _source->Identity() : nullptr; }

    std::shared_ptr<const ISource> _source;
};

}  // namespace hx

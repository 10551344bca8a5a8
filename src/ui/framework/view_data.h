#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace hx {

/// What a view is given to show: a shared record, a boxed value of any type, or nothing.
///
/// Two are equal only when they hold the very same object, so a value that is boxed again always counts as new.
class ViewData {
public:
    ViewData() = default;
    ViewData(std::nullptr_t) {}

    template <class T>
    ViewData(std::shared_ptr<T> record) {
        if (!record) return;
        _given = {&typeid(T), const_cast<std::remove_const_t<T>*>(record.get())};
        _whole = _given;
        if constexpr (std::is_polymorphic_v<T>) {
            const T& object = *record;
            _whole = {&typeid(object), const_cast<void*>(dynamic_cast<const void*>(&object))};
        }
        _keeper = std::move(record);
    }

    template <class T>
        requires(!std::same_as<T, ViewData>)
    ViewData(T value) : ViewData(std::make_shared<T>(std::move(value))) {}

    /// The object, if it was given as a T or is exactly a T; empty otherwise.
    template <class T>
    std::shared_ptr<T> As() const {
        for (const Typed& typed : {_given, _whole}) {
            if (typed.type && *typed.type == typeid(T)) return {_keeper, static_cast<T*>(typed.address)};
        }
        return nullptr;
    }

    explicit operator bool() const { return _keeper != nullptr; }
    bool operator==(const ViewData& other) const { return _whole.address == other._whole.address; }

private:
    struct Typed {
        const std::type_info* type = nullptr;
        void* address = nullptr;
    };

    std::shared_ptr<const void> _keeper;
    Typed _given;
    Typed _whole;
};

}  // namespace hx

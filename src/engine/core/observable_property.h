#pragma once

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/fields.h"
#include "engine/core/signal.h"
#include "engine/core/text_utils.h"

namespace hx {

/// What every observable property offers, whatever it holds.
class ObservablePropertyBase {
public:
    ObservablePropertyBase(const ObservablePropertyBase&) = delete;
    ObservablePropertyBase& operator=(const ObservablePropertyBase&) = delete;

    void ClearEvent() { ValueChanged.DisconnectAll(); }

    /// Raised inside the write, once the new value can be read. A handler's exception leaves the write, and the
    /// handlers after it miss that change; one disconnected during a change still hears it.
    Signal<> ValueChanged;

protected:
    ObservablePropertyBase() = default;
    ~ObservablePropertyBase() = default;
};

/// One value that announces its changes. Records are held by std::shared_ptr, and so compare by identity.
template <class T>
class ObservableProperty final : public ObservablePropertyBase {
public:
    ObservableProperty() = default;
    explicit ObservableProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    /// Does nothing when the value is the one already held.
    void SetValue(T value) {
        if (!Equals(_value, value)) ForceValue(std::move(value));
    }

    /// Stores and announces regardless: for a record whose contents changed.
    void ForceValue(T value) {
        _value = std::move(value);
        ValueChanged.RaiseUnguarded();
    }

    std::string ToString() const
        requires std::constructible_from<FormatArgument, T>
    {
        return ToText(_value);
    }

    void Describe(Fields& fields) {
        // The type's name is saved for the reader's eye only: what a load puts here is never looked at.
        static std::string typeName;
        typeName = TypeName(typeid(T));
        fields("Value", _value)("Type", typeName);
    }

private:
    static bool Equals(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a) && std::isnan(b)) return true;
        }
        return a == b;
    }

    T _value{};
};

}  // namespace hx

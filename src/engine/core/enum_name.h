#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace hx {

/// An enumerator's name and number.
struct EnumEntry {
    std::string_view name;
    int value = 0;
};

namespace detail {

inline constexpr int FIRST_NAMED_VALUE = -4;
inline constexpr int NAMED_VALUE_COUNT = 132;

/// The compiler spells the values as "<hx::Kind::First, (hx::Kind)7, ...>": a cast where there is no name.
template <auto... VALUES>
constexpr std::string_view SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... INDEX>
constexpr std::string_view SpellEnum(std::integer_sequence<int, INDEX...> /*indexes*/) {
    return SpellValues<static_cast<E>(FIRST_NAMED_VALUE + INDEX)...>();
}

using EnumTable = std::array<EnumEntry, NAMED_VALUE_COUNT>;
std::span<const EnumEntry> ReadEnumEntries(std::string_view spelling, EnumTable& storage);

}  // namespace detail

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

/// The enumerators whose values lie from -4 to 127, ascending. Others are known only by number.
template <ScopedEnum E>
std::span<const EnumEntry> EnumEntries() {
    static detail::EnumTable storage;
    static const std::span<const EnumEntry> entries = detail::ReadEnumEntries(
        detail::SpellEnum<E>(std::make_integer_sequence<int, detail::NAMED_VALUE_COUNT>()), storage);
    return entries;
}

/// Empty for a value without a name.
template <ScopedEnum E>
std::string_view EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (static_cast<E>(entry.value) == value) return entry.name;
    }
    return {};
}

template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

}  // namespace hx

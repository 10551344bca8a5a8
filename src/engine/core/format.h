#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/enum_name.h"
#include "engine/core/math.h"

namespace hx {

/// One argument of Format: a number, text, truth value, enumerator, vector, date or anything with ToString().
class FormatArgument {
public:
    FormatArgument(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArgument(char value) : _value(std::string(1, value)) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(const char* value) : _value(std::string(value)) {}
    FormatArgument(std::string_view value) : _value(std::string(value)) {}
    FormatArgument(std::string value) : _value(std::move(value)) {}
    FormatArgument(DateTime value) : _value(value) {}
    FormatArgument(Vec2 value);
    FormatArgument(Vec3 value);
    FormatArgument(Int2 value);

    template <std::integral T>
    FormatArgument(T value) : _value(static_cast<int64_t>(value)) {}

    template <ScopedEnum E>
    FormatArgument(E value) : _value(static_cast<int64_t>(value)) {
        if (const std::string_view name = EnumName(value); !name.empty()) _value = std::string(name);
    }

    template <class T>
        requires requires(const T& value) { value.ToString(); }
    FormatArgument(const T& value) : _value(std::string(value.ToString())) {}

    /// The style is what follows the colon in a placeholder.
    std::string Render(std::string_view style) const;

private:
    std::variant<std::string, int64_t, float, double, DateTime> _value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills {0}, {1:D2}, {0:N0}, {0:F1}, {0:P0}, {0:X2}, {0:0.##} and {0:yyyy-MM-dd}; doubled braces stand for themselves.
/// Floats print in their shortest form. Throws on a bad index or an unmatched brace.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

inline std::string ToText(const FormatArgument& value, std::string_view style = {}) { return value.Render(style); }

}  // namespace hx

#pragma once

#include <array>
#include <set>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

// Types that the save file holds and content never does, so that only the JSON reader and writer know their form.
namespace hx {

template <>
struct FieldTraits<DateTime> final : FieldType {
    constexpr FieldTraits() : FieldType(FieldKind::Custom) {}
};

template <class T>
struct FieldTraits<std::set<T>> final : FieldType {
    constexpr FieldTraits() : FieldType(FieldKind::Custom) {}
};

/// A list of fixed length: missing items keep their value, and one too many is an error.
template <class T, size_t SIZE>
struct FieldTraits<std::array<T, SIZE>> final : FieldType {
    constexpr FieldTraits() : FieldType(FieldKind::List) {}
    size_t Size(const void* /*list*/) const override { return SIZE; }
    void Resize(void* /*list*/, size_t /*size*/) const override {}
    Field Item(void* list, size_t index) const override {
        return Field::Of(At(*static_cast<std::array<T, SIZE>*>(list), static_cast<int64_t>(index)));
    }
};

}  // namespace hx

#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_node.h"
#include "engine/core/ref.h"

namespace hx {

class Fields;
class FieldType;

enum class FieldKind {
    Bool,
    /// An integer or an enumeration.
    Integer,
    Float,
    Double,
    Text,
    /// A value that reads itself from a DataNode: vectors, colours, assets, and any type with Read(const DataNode&).
    Custom,
    /// A type with Describe(Fields&).
    Record,
    List,
    /// A std::optional or std::shared_ptr, handled as a list of at most one item.
    Optional,
    /// A list whose items have keys.
    Map,
    /// A Ref to an object of the same template.
    Reference,
};

/// How to handle the values of one C++ type. Specialise it to make another type describable.
template <class T>
struct FieldTraits;

/// One value of a described record, with its type erased.
struct Field {
    template <class T>
    static Field Of(T& value) {
        return {&value, &TYPE<T>};
    }

    /// The value, if it is exactly a T.
    template <class T>
    T* As() const {
        return type == &TYPE<T> ? static_cast<T*>(address) : nullptr;
    }

    void* address = nullptr;
    const FieldType* type = nullptr;

private:
    template <class T>
    static inline const FieldTraits<T> TYPE{};
};

/// The operations on a Field's value. Each kind offers its own; the others throw.
class FieldType {
public:
    constexpr explicit FieldType(FieldKind kind) : kind(kind) {}

    /// For the kinds from Bool to Custom.
    virtual void Read(void* value, const DataNode& node) const;
    virtual void Copy(void* to, const void* from) const;

    virtual int64_t GetInteger(const void* value) const;
    /// Returns false, and changes nothing, when the number does not fit.
    virtual bool SetInteger(void* value, int64_t number) const;

    virtual void Describe(void* record, Fields& fields) const;

    virtual size_t Size(const void* list) const;
    virtual void Resize(void* list, size_t size) const;
    virtual Field Item(void* list, size_t index) const;

    virtual std::string Key(const void* map, size_t index) const;
    /// Adds the entry when it is missing.
    virtual Field Entry(void* map, const std::string& key) const;

    virtual Object* Target(const void* reference) const;
    /// Returns false, and changes nothing, when the object is of another type. Null empties the reference.
    virtual bool Bind(void* reference, Object* target) const;

    const FieldKind kind;

protected:
    ~FieldType() = default;
};

/// The visitor to which a record lists its fields, once, for every reader and writer:
///
///     void Describe(Fields& fields) { fields("hinge", _hinge)("openSeconds", _openSeconds); }
class Fields {
public:
    /// Takes the argument that the template wrote beside the handler's name.
    using Handler = std::function<void(const std::string& argument)>;

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        Visit(name, Field::Of(value));
        return *this;
    }

    /// Offers a member function to the events of templates. It takes nothing, a number, a bool or a text.
    template <class Self, class Class, class Result, class... Argument>
    Fields& Action(std::string_view name, Self* self, Result (Class::*method)(Argument...)) {
        if (name != WantedAction()) return *this;
        TakeAction([self, method]([[maybe_unused]] const std::string& argument) {
            (self->*method)(ParseArgument<std::decay_t<Argument>>(argument)...);
        });
        return *this;
    }

protected:
    ~Fields() = default;

    virtual void Visit(std::string_view name, Field field) = 0;
    virtual std::string_view WantedAction() const { return {}; }
    virtual void TakeAction(Handler /*handler*/) {}

private:
    template <class T>
    static T ParseArgument(const std::string& argument) {
        DataNode node;
        node.kind = DataNode::Kind::Scalar;
        node.text = argument;
        T value{};
        FieldTraits<T>().Read(&value, node);
        return value;
    }
};

struct NamedField {
    std::string_view name;
    Field field;
};

/// The fields of a record, in the order of its description.
std::vector<NamedField> ListFields(Field record);
/// The same into `found`, for a caller that keeps its memory from record to record.
void ListFields(Field record, std::vector<NamedField>& found);

template <class T>
concept Described = requires(T& record, Fields& fields) { record.Describe(fields); };

template <class T>
concept SelfReading = requires(T& value, const DataNode& node) { value.Read(node); };

namespace detail {

/// A type without parts, which the given member function of DataNode or free function reads.
template <class T, FieldKind KIND, auto READ>
struct LeafTraits : FieldType {
    constexpr LeafTraits() : FieldType(KIND) {}
    void Read(void* value, const DataNode& node) const override { *static_cast<T*>(value) = std::invoke(READ, node); }
    void Copy(void* to, const void* from) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }
};

template <class T, class Number>
struct IntegerTraits : FieldType {
    constexpr IntegerTraits() : FieldType(FieldKind::Integer) {}
    void Read(void* value, const DataNode& node) const override {
        if (!SetInteger(value, ReadNumber(node))) node.Fail("{0} is out of range", node.text);
    }
    void Copy(void* to, const void* from) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    int64_t GetInteger(const void* value) const override { return static_cast<int64_t>(*static_cast<const T*>(value)); }
    bool SetInteger(void* value, int64_t number) const override {
        if (sizeof(Number) < sizeof number && !std::in_range<Number>(number)) return false;
        *static_cast<T*>(value) = static_cast<T>(number);
        return true;
    }

protected:
    virtual int64_t ReadNumber(const DataNode& node) const { return node.AsLong(); }
};

/// A number, or an enumerator's name; case, hyphens and underscores do not count.
int64_t ReadEnumerator(const DataNode& node, std::span<const EnumEntry> entries);
Vec3 ReadVec3(const DataNode& node);
Int2 ReadInt2(const DataNode& node);
Rect ReadRect(const DataNode& node);
/// Three Euler angles, or one angle about z.
Quat ReadRotation(const DataNode& node);

}  // namespace detail

// clang-format off
template <> struct FieldTraits<bool> final : detail::LeafTraits<bool, FieldKind::Bool, &DataNode::AsBool> {};
template <> struct FieldTraits<float> final : detail::LeafTraits<float, FieldKind::Float, &DataNode::AsFloat> {};
template <> struct FieldTraits<double> final : detail::LeafTraits<double, FieldKind::Double, &DataNode::AsDouble> {};
template <> struct FieldTraits<std::string> final : detail::LeafTraits<std::string, FieldKind::Text, &DataNode::AsText> {};
template <> struct FieldTraits<Vec2> final : detail::LeafTraits<Vec2, FieldKind::Custom, &DataNode::AsVec2> {};
template <> struct FieldTraits<Vec3> final : detail::LeafTraits<Vec3, FieldKind::Custom, &detail::ReadVec3> {};
template <> struct FieldTraits<Vec4> final : detail::LeafTraits<Vec4, FieldKind::Custom, &DataNode::AsVec4> {};
template <> struct FieldTraits<Int2> final : detail::LeafTraits<Int2, FieldKind::Custom, &detail::ReadInt2> {};
template <> struct FieldTraits<Rect> final : detail::LeafTraits<Rect, FieldKind::Custom, &detail::ReadRect> {};
template <> struct FieldTraits<Quat> final : detail::LeafTraits<Quat, FieldKind::Custom, &detail::ReadRotation> {};
template <> struct FieldTraits<Color> final : detail::LeafTraits<Color, FieldKind::Custom, &DataNode::AsColor> {};
// clang-format on

template <std::integral T>
struct FieldTraits<T> final : detail::IntegerTraits<T, T> {};

template <ScopedEnum E>
struct FieldTraits<E> final : detail::IntegerTraits<E, std::underlying_type_t<E>> {
    int64_t ReadNumber(const DataNode& node) const override { return detail::ReadEnumerator(node, EnumEntries<E>()); }
};

template <SelfReading T>
    requires(!Described<T>)
struct FieldTraits<T> final : FieldType {
    constexpr FieldTraits() : FieldType(FieldKind::Custom) {}
    void Read(void* value, const DataNode& node) const override { static_cast<T*>(value)->Read(node); }
    void Copy(void* to, const void* from) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }
};

template <Described T>
struct FieldTraits<T> final : FieldType {
    constexpr FieldTraits() : FieldType(FieldKind::Record) {}
    void Describe(void* record, Fields& fields) const override { static_cast<T*>(record)->Describe(fields); }
};

template <class T>
struct FieldTraits<std::vector<T>> final : FieldType {
    using List = std::vector<T>;
    constexpr FieldTraits() : FieldType(FieldKind::List) {}
    size_t Size(const void* list) const override { return static_cast<const List*>(list)->size(); }
    void Resize(void* list, size_t size) const override { static_cast<List*>(list)->resize(size); }
    Field Item(void* list, size_t index) const override { return Field::Of(static_cast<List*>(list)->at(index)); }
};

template <class T>
struct FieldTraits<std::optional<T>> final : FieldType {
    using Holder = std::optional<T>;
    constexpr FieldTraits() : FieldType(FieldKind::Optional) {}
    size_t Size(const void* holder) const override { return static_cast<const Holder*>(holder)->has_value() ? 1 : 0; }
    void Resize(void* holder, size_t size) const override {
        Holder& optional = *static_cast<Holder*>(holder);
        if (size == 0) optional.reset();
        if (size > 0 && !optional) optional.emplace();
    }
    Field Item(void* holder, size_t /*index*/) const override {
        return Field::Of(static_cast<Holder*>(holder)->value());
    }
};

template <class T>
    requires(!std::is_const_v<T>)
struct FieldTraits<std::shared_ptr<T>> final : FieldType {
    using Holder = std::shared_ptr<T>;
    constexpr FieldTraits() : FieldType(FieldKind::Optional) {}
    size_t Size(const void* holder) const override { return *static_cast<const Holder*>(holder) ? 1 : 0; }
    void Resize(void* holder, size_t size) const override {
        Holder& pointer = *static_cast<Holder*>(holder);
        if (size == 0) pointer.reset();
        if (size > 0 && !pointer) pointer = std::make_shared<T>();
    }
    Field Item(void* holder, size_t /*index*/) const override { return Field::Of(**static_cast<Holder*>(holder)); }
};

/// Keys are texts, integers or enumerators.
template <class K, class T, class Less>
struct FieldTraits<std::map<K, T, Less>> final : FieldType {
    using Map = std::map<K, T, Less>;
    constexpr FieldTraits() : FieldType(FieldKind::Map) {}
    size_t Size(const void* map) const override { return static_cast<const Map*>(map)->size(); }
    void Resize(void* map, size_t size) const override {
        Map& entries = *static_cast<Map*>(map);
        while (entries.size() > size) entries.erase(std::prev(entries.end()));
    }
    Field Item(void* map, size_t index) const override {
        return Field::Of(std::next(static_cast<Map*>(map)->begin(), index)->second);
    }
    std::string Key(const void* map, size_t index) const override {
        return ToText(std::next(static_cast<const Map*>(map)->begin(), index)->first);
    }
    Field Entry(void* map, const std::string& key) const override {
        DataNode node;
        node.text = key;
        K parsed{};
        FieldTraits<K>().Read(&parsed, node);
        return Field::Of((*static_cast<Map*>(map))[parsed]);
    }
};

/// T must be complete where the field is described, so describe references in a .cpp file.
template <class T>
struct FieldTraits<Ref<T>> final : FieldType {
    constexpr FieldTraits() : FieldType(FieldKind::Reference) {}
    Object* Target(const void* reference) const override {
        return dynamic_cast<Object*>(static_cast<const Ref<T>*>(reference)->Get());
    }
    bool Bind(void* reference, Object* target) const override {
        T* typed = dynamic_cast<T*>(target);
        if (target && !typed) return false;
        *static_cast<Ref<T>*>(reference) = typed;
        return true;
    }
};

}  // namespace hx

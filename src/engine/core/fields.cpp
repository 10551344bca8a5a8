/*
 * Lists the fields of described records and holds what the field types share. ListFields hands a
 * collector to the record's Describe, which calls it back with each name and typed address. The
 * base operations of FieldType throw, so a type overrides just those that its kind offers, and
 * calling another one fails at run time. The detail functions read leaf values that need more than
 * one DataNode accessor.
 */
#include "engine/core/fields.h"

#include "engine/core/text_utils.h"

namespace hx {
namespace {

[[noreturn]] void ThrowUnsupported(FieldKind kind) { throw Error("A {0} field does not offer this operation", kind); }

// Gathers fields alone: it does not override TakeAction, so handlers offered through Action are
// not kept.
class FieldCollector final : public Fields {
public:
    explicit FieldCollector(std::vector<NamedField>& found) : _found(found) {}

private:
    void Visit(std::string_view name, Field field) override { _found.push_back({name, field}); }

    std::vector<NamedField>& _found;
};

// "Fade-In", "fade_in" and "FadeIn" all become "fadein".
std::string PlainName(std::string_view name) { return ToLower(ReplaceAll(ReplaceAll(name, "-", ""), "_", "")); }

}  // namespace

void FieldType::Read(void* /*value*/, const DataNode& /*node*/) const { ThrowUnsupported(kind); }
void FieldType::Copy(void* /*to*/, const void* /*from*/) const { ThrowUnsupported(kind); }
int64_t FieldType::GetInteger(const void* /*value*/) const { ThrowUnsupported(kind); }
bool FieldType::SetInteger(void* /*value*/, int64_t /*number*/) const { ThrowUnsupported(kind); }
void FieldType::Describe(void* /*record*/, Fields& /*fields*/) const { ThrowUnsupported(kind); }
size_t FieldType::Size(const void* /*list*/) const { ThrowUnsupported(kind); }
void FieldType::Resize(void* /*list*/, size_t /*size*/) const { ThrowUnsupported(kind); }
Field FieldType::Item(void* /*list*/, size_t /*index*/) const { ThrowUnsupported(kind); }
std::string FieldType::Key(const void* /*map*/, size_t /*index*/) const { ThrowUnsupported(kind); }
Field FieldType::Entry(void* /*map*/, const std::string& /*key*/) const { ThrowUnsupported(kind); }
Object* FieldType::Target(const void* /*reference*/) const { ThrowUnsupported(kind); }
bool FieldType::Bind(void* /*reference*/, Object* /*target*/) const { ThrowUnsupported(kind); }

std::vector<NamedField> ListFields(Field record) {
    constexpr size_t USUAL_COUNT = 16;
    std::vector<NamedField> found;
    found.reserve(USUAL_COUNT);
    ListFields(record, found);
    return found;
}

// Clearing keeps the vector's memory for the next record. The addresses found point into the
// record, so they hold only while it stays in place.
void ListFields(Field record, std::vector<NamedField>& found) {
    found.clear();
    FieldCollector collector(found);
    record.type->Describe(record.address, collector);
}

namespace detail {

int64_t ReadEnumerator(const DataNode& node, std::span<const EnumEntry> entries) {
    // A number is not checked against the entries, so values without a name can be written too;
    // IntegerTraits then tests that it fits the underlying type.
    if (const auto number = ParseLong(node.AsText())) return *number;
    const std::string wanted = PlainName(node.text);
    std::vector<std::string> names;
    for (const EnumEntry& entry : entries) {
        // Should two names differ only in case, hyphens or underscores, the lower value wins, as
        // the entries ascend.
        if (PlainName(entry.name) == wanted) return entry.value;
        names.emplace_back(entry.name);
    }
    node.Fail("\"{0}\" is none of {1}", node.text, Join(names, ", "));
}

Vec3 ReadVec3(const DataNode& node) { return node.AsVec3(); }

Int2 ReadInt2(const DataNode& node) {
    // Items rejects a scalar, so one number does not stand for both, unlike in AsVec2.
    if (node.Items().size() != 2) node.Fail("expected two whole numbers");
    return {node.children[0].AsInt(), node.children[1].AsInt()};
}

Rect ReadRect(const DataNode& node) {
    const Vec4 numbers = node.AsVec4();
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

// The scalar is handled first because AsVec3 would spread it: 90 has to mean (0, 0, 90), not (90,
// 90, 90).
Quat ReadRotation(const DataNode& node) { return node.IsScalar() ? Euler(0, 0, node.AsFloat()) : Euler(node.AsVec3()); }

}  // namespace detail
}  // namespace hx

/*
 * Walks described values by their kind, either to fill them from a document or to copy one into
 * another. Records, lists, optionals and maps lead back into the same walk for each part, until a
 * leaf's own type reads or copies it. Reading goes back through the virtual Read at every level,
 * so an override sees nested values too. Copying walks two values of the same type side by side.
 */
#include "engine/core/field_reader.h"

#include <algorithm>
#include <deque>

#include "engine/core/text_utils.h"

namespace hx {
namespace {

[[noreturn]] void FailUnknownField(const DataNode& entry, const std::vector<NamedField>& fields) {
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const NamedField& field : fields) names.emplace_back(field.name);
    entry.Fail("unknown field \"{0}\"; there are: {1}", entry.key, Join(names, ", "));
}

}  // namespace

void FieldReader::Read(Field field, const DataNode& node) {
    const FieldType& type = *field.type;
    switch (type.kind) {
        case FieldKind::Record: return ReadRecord(field, node);
        case FieldKind::List: return ReadList(field, node);
        case FieldKind::Optional:
            // A value already held is kept and read into, so fields that the document omits
            // survive. For a shared_ptr, everyone who shares the object sees the change.
            type.Resize(field.address, node.IsNull() ? 0 : 1);
            if (!node.IsNull()) Read(type.Item(field.address, 0), node);
            return;
        case FieldKind::Map:
            // Entries that the document does not name stay in the map, unlike the items of a list.
            for (const DataNode& entry : node.Entries()) Read(type.Entry(field.address, entry.key), entry);
            return;
        case FieldKind::Reference: node.Fail("only a template can refer to an object");
        default: return type.Read(field.address, node);
    }
}

void FieldReader::ReadRecord(Field record, const DataNode& node) {
    const std::vector<NamedField> fields = ListFields(record);
    // This makes the order in Describe matter: another first field changes what the short form
    // fills. A record without fields goes on to Entries, which rejects the scalar or list.
    if ((node.IsScalar() || node.IsList()) && !fields.empty()) return Read(fields.front().field, node);

    for (const DataNode& entry : node.Entries()) {
        const auto found = std::ranges::find(fields, entry.key, &NamedField::name);
        if (found == fields.end()) FailUnknownField(entry, fields);
        Read(found->field, entry);
    }
}

void FieldReader::ReadList(Field list, const DataNode& node) {
    // A map node also becomes a list of one, so a single record needs no list around it.
    const std::span<const DataNode> items = node.IsList() || node.IsNull() ? node.children : std::span(&node, 1);
    // Emptied first so that each item starts from its defaults and not from what the old item at
    // that index held.
    list.type->Resize(list.address, 0);
    list.type->Resize(list.address, items.size());
    for (size_t i = 0; i < items.size(); ++i) Read(list.type->Item(list.address, i), items[i]);
}

namespace {

/// The fields of the two records being copied, for each record whose copy is under way: an object's copy walks a record
/// for each of its components, and the lists keep their memory from one to the next.
struct CopiedRecord {
    std::vector<NamedField> sources;
    std::vector<NamedField> targets;
};

// Each nesting depth on a thread has its own pair of lists: a record within a record uses level 1
// while the loop over level 0 is still running.
void CopyRecord(Field to, Field from, const std::function<Object*(Object*)>& redirect) {
    // A deque, as a record within adds a level while the levels above it are in use.
    thread_local std::deque<CopiedRecord> levels;
    thread_local size_t inUse = 0;
    if (levels.size() <= inUse) levels.emplace_back();
    auto& [sources, targets] = levels[inUse];
    ++inUse;
    // Gives the level back even when a copy throws; otherwise the thread would never use it again.
    const struct Leave {
        ~Leave() { --inUse; }
    } leave;
    ListFields(from, sources);
    ListFields(to, targets);
    // Fields are paired by position, so Describe must list the same fields in the same order
    // whatever the record holds.
    for (size_t i = 0; i < sources.size(); ++i) CopyField(targets.at(i).field, sources[i].field, redirect);
}

}  // namespace

void CopyField(Field to, Field from, const std::function<Object*(Object*)>& redirect) {
    const FieldType& type = *from.type;
    switch (type.kind) {
        case FieldKind::Record: return CopyRecord(to, from, redirect);
        case FieldKind::List:
        case FieldKind::Optional:
            type.Resize(to.address, type.Size(from.address));
            for (size_t i = 0; i < type.Size(from.address); ++i) {
                CopyField(type.Item(to.address, i), type.Item(from.address, i), redirect);
            }
            return;
        case FieldKind::Map:
            // Emptied first, or keys that the source lacks would remain. Keys travel as text, so
            // Entry must be able to parse what Key writes.
            type.Resize(to.address, 0);
            for (size_t i = 0; i < type.Size(from.address); ++i) {
                CopyField(type.Entry(to.address, type.Key(from.address, i)), type.Item(from.address, i), redirect);
            }
            return;
        // A redirect that returns its argument leaves both references on one object.
        case FieldKind::Reference: type.Bind(to.address, redirect(type.Target(from.address))); return;
        default: return type.Copy(to.address, from.address);
    }
}

}  // namespace hx

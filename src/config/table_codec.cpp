/*
 * Converts table rows to and from protocol-buffers bytes, with no code per table: the field list
 * of a row says which columns there are, and a column's place in it is its field number. Reading
 * and writing both recurse through records and lists by the kind of each field. Reading a list
 * table takes two steps, first splitting the file into row messages and then decoding each into a
 * row. Column order is thus part of the file format, and moving a column changes how existing
 * files are read.
 */
#include "config/table_codec.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "engine/core/error.h"
#include "engine/core/fields.h"

namespace hx::TableCodec {
namespace {

using protozero::pbf_reader;
using protozero::pbf_wire_type;
using protozero::pbf_writer;

constexpr protozero::pbf_tag_type ROWS_FIELD = 1;

[[noreturn]] void ThrowMalformed(std::string_view reason) { throw Error("Malformed table data: {0}", reason); }

[[noreturn]] void ThrowUnsupported(FieldKind kind) { throw Error("A table cannot have a {0} column", kind); }

/// The library only asserts the wire type, so every read checks it first.
void Expect(const pbf_reader& reader, pbf_wire_type wireType) {
    if (reader.wire_type() != wireType) ThrowMalformed(Format("field {0} has the wrong wire type", reader.tag()));
}

std::string_view ReadBytes(pbf_reader& reader) {
    Expect(reader, pbf_wire_type::length_delimited);
    const protozero::data_view bytes = reader.get_view();
    return {bytes.data(), bytes.size()};
}

// The column's type decides whether the number fits; a refusal counts as damaged data instead of
// being cut to size.
void SetInteger(Field column, int32_t number) {
    if (!column.type->SetInteger(column.address, number)) ThrowMalformed(Format("{0} is out of range", number));
}

// Resizing may move the items of the list, so a Field of an earlier item must not be used after
// this.
Field AppendItem(Field list) {
    const size_t index = list.type->Size(list.address);
    list.type->Resize(list.address, index + 1);
    return list.type->Item(list.address, index);
}

// Declared early because records may hold records: DecodeValue and DecodeRecord call each other.
void DecodeRecord(std::string_view message, Field record);

void DecodeValue(pbf_reader& reader, Field column) {
    switch (column.type->kind) {
        case FieldKind::Bool:
            // Any varint other than 0 counts as true.
            Expect(reader, pbf_wire_type::varint);
            *column.As<bool>() = reader.get_uint64() != 0;
            return;
        case FieldKind::Integer: Expect(reader, pbf_wire_type::varint); return SetInteger(column, reader.get_int32());
        case FieldKind::Double:
            Expect(reader, pbf_wire_type::fixed64);
            *column.As<double>() = reader.get_double();
            return;
        case FieldKind::Text: *column.As<std::string>() = ReadBytes(reader); return;
        // Fields of the nested message are written into the existing record, so those it leaves
        // out stay as they were.
        case FieldKind::Record: return DecodeRecord(ReadBytes(reader), column);
        default: ThrowUnsupported(column.type->kind);
    }
}

/// One occurrence of a repeated field is one item, or any number of them when numbers come packed.
void DecodeItems(pbf_reader& reader, Field list) {
    // The item's type comes with the item, so one is appended before it is known whether the
    // numbers are packed.
    const Field item = AppendItem(list);
    const FieldKind kind = item.type->kind;
    const bool isNumber = kind == FieldKind::Integer || kind == FieldKind::Double;
    // A number has its own wire type when it stands alone; length-delimited bytes mean a packed
    // run. Texts and records are always length-delimited and hold one item.
    if (!isNumber || reader.wire_type() != pbf_wire_type::length_delimited) return DecodeValue(reader, item);

    // The item added to learn the type is dropped again, since a packed run brings its own count,
    // which may be 0.
    list.type->Resize(list.address, list.type->Size(list.address) - 1);
    if (kind == FieldKind::Integer) {
        for (const int32_t number : reader.get_packed_int32()) SetInteger(AppendItem(list), number);
    } else {
        for (const double number : reader.get_packed_double()) *AppendItem(list).As<double>() = number;
    }
}

/// Calls `readField` with the reader standing at each field of the message in turn.
template <class ReadField>
void ForEachField(std::string_view message, ReadField readField) {
    try {
        // The callback runs inside the try as well, so a value that is cut short is reported in
        // the same way as a bad field header.
        pbf_reader reader(message.data(), message.size());
        while (reader.next()) readField(reader);
    } catch (const protozero::exception& failure) {
        ThrowMalformed(failure.what());
    }
}

void DecodeRecord(std::string_view message, Field record) {
    const std::vector<NamedField> columns = ListFields(record);
    ForEachField(message, [&columns](pbf_reader& reader) {
        // With 5 columns, field 5 is columns[4] and field 6 is skipped, so columns added at the
        // end do not disturb a reader that lacks them. The reader rejects field number 0, so the
        // subtraction below cannot wrap.
        if (reader.tag() > columns.size()) return reader.skip();
        const Field column = columns[reader.tag() - 1].field;
        column.type->kind == FieldKind::List ? DecodeItems(reader, column) : DecodeValue(reader, column);
    });
}

std::string EncodeRecord(Field record);

// The decoder leaves an absent column untouched, so leaving out 0, false or an empty text relies
// on rows starting with those values.
bool IsDefault(Field column) {
    switch (column.type->kind) {
        case FieldKind::Bool: return !*column.As<bool>();
        case FieldKind::Integer: return column.type->GetInteger(column.address) == 0;
        case FieldKind::Double: return *column.As<double>() == 0;
        case FieldKind::Text: return column.As<std::string>()->empty();
        // An empty list writes nothing anyway, as its loop does not run; a record is written even
        // when all its columns are at their defaults.
        default: return false;
    }
}

void EncodeValue(pbf_writer& writer, protozero::pbf_tag_type number, Field column) {
    switch (column.type->kind) {
        case FieldKind::Bool: return writer.add_bool(number, *column.As<bool>());
        // A negative number is sign-extended to 64 bits, which is also how the format stores an
        // int32, so get_int32 reads it back.
        case FieldKind::Integer: return writer.add_int64(number, column.type->GetInteger(column.address));
        case FieldKind::Double: return writer.add_double(number, *column.As<double>());
        case FieldKind::Text: return writer.add_string(number, *column.As<std::string>());
        case FieldKind::Record: return writer.add_message(number, EncodeRecord(column));
        case FieldKind::List:
            // Items are written without the default check, since a dropped item would shorten the
            // list: 5, 0, 7 must come back as three numbers.
            for (size_t i = 0; i < column.type->Size(column.address); ++i) {
                EncodeValue(writer, number, column.type->Item(column.address, i));
            }
            return;
        default: ThrowUnsupported(column.type->kind);
    }
}

std::string EncodeRecord(Field record) {
    std::string message;
    pbf_writer writer(message);
    protozero::pbf_tag_type number = 0;
    for (const NamedField& column : ListFields(record)) {
        // Counted before the default check, so a column that is left out still uses up its number
        // and the later ones keep theirs.
        ++number;
        if (!IsDefault(column.field)) EncodeValue(writer, number, column.field);
    }
    return message;
}

}  // namespace

void DecodeRow(std::string_view message, IGeneratorObject& row) { DecodeRecord(message, Field::Of(row)); }

std::vector<std::string_view> SplitRows(std::string_view file) {
    std::vector<std::string_view> rows;
    ForEachField(file, [&rows](pbf_reader& reader) {
        if (reader.tag() != ROWS_FIELD) return reader.skip();
        // The views point into the file's bytes, which must outlive them.
        rows.push_back(ReadBytes(reader));
    });
    return rows;
}

std::string EncodeRow(IGeneratorObject& row) { return EncodeRecord(Field::Of(row)); }

// The writer adds to the end of the string, and a repeated field may simply go on there, so
// earlier rows need no rewriting.
void AppendRow(std::string& file, IGeneratorObject& row) { pbf_writer(file).add_message(ROWS_FIELD, EncodeRow(row)); }

}  // namespace hx::TableCodec

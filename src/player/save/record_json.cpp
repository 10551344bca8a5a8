/*
 * Turns described records into JSON text and back, and finds what a text holds that the record
 * written from it does not. `Write` and `Read` both switch on the kind of a field and come back to
 * themselves through the helpers for records, lists and maps, so one pair of functions covers any
 * depth. Types of kind `Custom` go through `WriteCustom` and `ReadCustom`, which must agree on the
 * same set of types. Reading fills the record in place and adds the name of each level to an error
 * on its way out. `FindChanges` needs no record: it parses two texts and walks them side by side,
 * comparing dates with the same parser that loading uses.
 */
#include "player/save/record_json.h"

#include <nlohmann/json.hpp>

#include "engine/core/text_utils.h"
#include "player/records/player_info.h"
#include "player/save/saved_field_traits.h"

namespace hx {
namespace {

/// The reader does not keep the order of members, which makes it safe against objects with very many.
using JsonIn = nlohmann::json;
using JsonOut = nlohmann::ordered_json;

// In a shape, '0' stands for any digit and every other character for itself; see `HasShape`.
constexpr std::string_view DATE_SHAPE = "0000-00-00T00:00:00";
constexpr size_t FRACTION_DIGITS = 7;

/// Gives an `Int2` the form of a record.
struct PairView {
    // The view refers to the pair, so reading into the view fills the pair itself.
    void Describe(Fields& fields) { fields("x", pair.x)("y", pair.y); }

    Int2& pair;
};

/// The years that four digits can hold.
const DateTime EARLIEST_DATE = FromCalendar({.year = 1});
// One unit before the year 10000, so that a clamped date never needs a fifth digit for its year.
const DateTime LATEST_DATE = FromCalendar({.year = 10'000}) - TimeSpan(1);

/// The 'Z' claims no time zone: a date is written and read as its clock face.
std::string DateToText(DateTime time) {
    // All seven digits of the fraction are written first and the zeros at the end then cut. Half a
    // second goes from "05.5000000" to "05.5"; a whole ten seconds goes from "10.0000000" to "10."
    // and then "10". The point stops the cut, so zeros that belong to the seconds stay.
    std::string text = FormatDate(std::clamp(time, EARLIEST_DATE, LATEST_DATE), "yyyy-MM-ddTHH:mm:ss.fffffff");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + 'Z';
}

// Texts of different length never match, so the shape fixes the length as well.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape, [](char actual, char expected) {
        return expected == '0' ? actual >= '0' && actual <= '9' : actual == expected;
    });
}

// Takes what `DateToText` writes, with or without the 'Z' and with up to seven digits of fraction.
// Anything else throws, including an offset such as "+01:00", whose sign stands where the point
// must be.
DateTime TextToDate(std::string_view text) {
    std::string full(text.ends_with('Z') ? text.substr(0, text.size() - 1) : text);
    // Brings a shortened text back to full length: "05" becomes "05." and then "05.0000000", and
    // "05.5" becomes "05.5000000". Padding on the right keeps the value of the fraction.
    if (full.size() == DATE_SHAPE.size()) full += '.';
    const std::string shape = std::string(DATE_SHAPE) + '.' + std::string(FRACTION_DIGITS, '0');
    if (full.size() > DATE_SHAPE.size() && full.size() < shape.size()) full.resize(shape.size(), '0');
    if (!HasShape(full, shape)) throw Error("\"{0}\" is not a date", text);

    // With the separators turned to spaces the text splits into exactly seven numbers. The shape
    // was checked before, so each part consists of digits, and the last one, with its seven
    // digits, counts `TimeSpan` units.
    std::ranges::replace_if(
        full, [](char letter) { return letter < '0' || letter > '9'; }, ' ');
    std::vector<int> parts;
    for (const std::string_view part : Split(full, ' ')) parts.push_back(ParseInt(part).value());
    const CalendarTime calendar{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], TimeSpan(parts[6])};
    // A day or an hour out of its range would be carried into the next; such a text is no date that was written.
    const DateTime time = FromCalendar(calendar);
    // Turning the moment back into a calendar shows whether anything was carried: 30 February
    // would come back as a day in March. The fraction needs no such check, as seven digits stay
    // below a second.
    const CalendarTime shown = ToCalendar(time);
    const bool isExact =
        std::tie(shown.year, shown.month, shown.day, shown.hour, shown.minute, shown.second) ==
        std::tie(calendar.year, calendar.month, calendar.day, calendar.hour, calendar.minute, calendar.second);
    if (!isExact || calendar.year < 1) throw Error("\"{0}\" is not a date", text);
    return time;
}

// Declared ahead because the helpers below call these two, which in turn call the helpers.
JsonOut Write(Field field);
void Read(Field field, const JsonIn& json);

/// JSON has no word for infinity or for what is not a number, and the reader takes the null written in their place
/// for nothing; the nearest number that it reads back is written instead.
template <class T>
T Finite(T value) {
    // Not-a-number becomes 0 and an infinity the largest finite value of its sign. The test comes
    // first because `std::clamp` needs values that can be ordered.
    return std::isnan(value) ? 0 : std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

// The set is copied into a vector so that the list code can write it; the array comes out in the
// order of the set.
template <class T>
JsonOut WriteSet(const std::set<T>& set) {
    std::vector<T> items(set.begin(), set.end());
    return Write(Field::Of(items));
}

// Replaces the whole set, and only after every item was read, so an error leaves the old one in
// place. Duplicates in the array merge into one.
template <class T>
void ReadSet(std::set<T>& set, const JsonIn& json) {
    std::vector<T> items;
    Read(Field::Of(items), json);
    set = {items.begin(), items.end()};
}

// `As` serves as the type test here: each branch is taken only if it gives a pointer. A new custom
// type needs a branch here and in `ReadCustom`, or it ends in the error.
JsonOut WriteCustom(Field field) {
    if (const auto* time = field.As<DateTime>()) return DateToText(*time);
    if (const auto* ids = field.As<std::set<int>>()) return WriteSet(*ids);
    if (const auto* keys = field.As<std::set<CompletedStageKey>>()) return WriteSet(*keys);
    if (auto* pair = field.As<Int2>()) {
        PairView view{*pair};
        return Write(Field::Of(view));
    }
    throw Error("This kind of value cannot be saved");
}

void ReadCustom(Field field, const JsonIn& json) {
    if (auto* ids = field.As<std::set<int>>()) return ReadSet(*ids, json);
    if (auto* keys = field.As<std::set<CompletedStageKey>>()) return ReadSet(*keys, json);
    if (auto* pair = field.As<Int2>()) {
        PairView view{*pair};
        return Read(Field::Of(view), json);
    }
    auto* time = field.As<DateTime>();
    if (!time) throw Error("This kind of value cannot be loaded");
    *time = TextToDate(json.get<std::string>());
}

// `ordered_json` keeps members in the order in which they are added, so the text follows the order
// of `ListFields`.
JsonOut WriteRecord(Field record) {
    JsonOut object = JsonOut::object();
    for (const NamedField& member : ListFields(record)) object[std::string(member.name)] = Write(member.field);
    return object;
}

JsonOut WriteList(Field list) {
    JsonOut array = JsonOut::array();
    for (size_t index = 0; index < list.type->Size(list.address); ++index) {
        array.push_back(Write(list.type->Item(list.address, index)));
    }
    return array;
}

JsonOut WriteMap(Field map) {
    JsonOut object = JsonOut::object();
    for (size_t index = 0; index < map.type->Size(map.address); ++index) {
        object[map.type->Key(map.address, index)] = Write(map.type->Item(map.address, index));
    }
    return object;
}

// An empty optional is written as null. `ReadRecord` skips null, so loading such a member does not
// empty an optional that already holds a value.
JsonOut Write(Field field) {
    const FieldType& type = *field.type;
    switch (type.kind) {
        case FieldKind::Bool: return *field.As<bool>();
        case FieldKind::Integer: return type.GetInteger(field.address);
        case FieldKind::Float: return Finite(*field.As<float>());
        case FieldKind::Double: return Finite(*field.As<double>());
        case FieldKind::Text: return *field.As<std::string>();
        case FieldKind::Record: return WriteRecord(field);
        case FieldKind::List: return WriteList(field);
        case FieldKind::Map: return WriteMap(field);
        case FieldKind::Optional: return type.Size(field.address) > 0 ? Write(type.Item(field.address, 0)) : JsonOut();
        default: return WriteCustom(field);
    }
}

void Expect(bool isMet, std::string_view what) {
    if (!isMet) throw Error("expected {0}", what);
}

/// Puts the name of a member or item in front of the errors from within it.
void ReadAt(std::string_view place, Field field, const JsonIn& json) {
    // Each level adds its own name, so a wrong `x` in the second item of `list` reads "list: 1: x:
    // expected a whole number".
    try {
        Read(field, json);
    } catch (const std::exception& error) {
        throw Error("{0}: {1}", place, error.what());
    }
}

void ReadInteger(Field field, const JsonIn& json) {
    Expect(json.is_number_integer(), "a whole number");
    // The reader keeps numbers without a sign as unsigned, up to twice the signed range. One
    // beyond `int64_t` would wrap to a negative value in `get`, so it is refused before
    // `SetInteger` sees it.
    const bool fitsLong = !json.is_number_unsigned() || std::in_range<int64_t>(json.get<uint64_t>());
    Expect(fitsLong && field.type->SetInteger(field.address, json.get<int64_t>()), "a smaller number");
}

// The limit is that of the type to be filled. 1e39 is a fine double but lies outside a float, and
// converting it would be undefined.
double ReadReal(const JsonIn& json, double limit) {
    Expect(json.is_number(), "a number");
    Expect(std::abs(json.get<double>()) <= limit, "a smaller number");
    return json.get<double>();
}

void ReadRecord(Field record, const JsonIn& json) {
    Expect(json.is_object(), "an object");
    // Goes by the members of the record and not by those of the JSON, which is why unknown names
    // are passed over without a check.
    for (const NamedField& member : ListFields(record)) {
        const auto found = json.find(member.name);
        if (found != json.end() && !found->is_null()) ReadAt(member.name, member.field, *found);
    }
}

void ReadList(Field list, const JsonIn& json) {
    Expect(json.is_array(), "an array");
    // Sized once before any item is read, so that no item moves while it is being filled. A type
    // of fixed length ignores this call.
    list.type->Resize(list.address, json.size());
    for (size_t index = 0; index < json.size(); ++index) {
        ReadAt(std::to_string(index), list.type->Item(list.address, index), json[index]);
    }
}

// Nothing clears the map first, so this adds to or fills entries and does not remove those that
// the text lacks.
void ReadMap(Field map, const JsonIn& json) {
    Expect(json.is_object(), "an object");
    for (const auto& [key, value] : json.items()) ReadAt(key, map.type->Entry(map.address, key), value);
}

/// Null gets here only as an item of a list or a map, where it fits no kind: no list of records has holes.
void Read(Field field, const JsonIn& json) {
    const FieldType& type = *field.type;
    switch (type.kind) {
        case FieldKind::Bool: *field.As<bool>() = json.get<bool>(); return;
        case FieldKind::Integer: return ReadInteger(field, json);
        case FieldKind::Float:
            *field.As<float>() = static_cast<float>(ReadReal(json, std::numeric_limits<float>::max()));
            return;
        case FieldKind::Double: *field.As<double>() = ReadReal(json, std::numeric_limits<double>::max()); return;
        case FieldKind::Text: *field.As<std::string>() = json.get<std::string>(); return;
        case FieldKind::Record: return ReadRecord(field, json);
        case FieldKind::List: return ReadList(field, json);
        case FieldKind::Map: return ReadMap(field, json);
        // The value has to exist before `Item` can give its address.
        case FieldKind::Optional: type.Resize(field.address, 1); return Read(type.Item(field.address, 0), json);
        default: return ReadCustom(field, json);
    }
}

/// Walks a record's JSON as a file held it beside the JSON that the record writes now.
class ChangeFinder {
public:
    ChangeFinder(std::span<const std::string_view> ignored, size_t most) : _ignored(ignored), _most(most) {}

    // An ignored place ends the walk there, so nothing below it is compared either. A place of two
    // different kinds, such as an object against an array, falls through to `IsSame` and counts as
    // one change.
    void Compare(const JsonIn& was, const JsonIn& is, const std::string& place, bool isRoot) {
        if (std::ranges::find(_ignored, place) != _ignored.end()) return;
        if (was.is_object() && is.is_object()) return CompareMembers(was, is, place, isRoot);
        if (was.is_array() && is.is_array()) return CompareItems(was, is, place);
        if (!IsSame(was, is)) Note(place);
    }

    std::vector<std::string> places;

private:
    // Paths have no leading slash: "list", then "list/0", then "list/0/x". Entries of `ignored`
    // must have this form to match.
    static std::string Within(const std::string& place, std::string_view name) {
        return place.empty() ? std::string(name) : place + '/' + std::string(name);
    }

    /// The type name that an observable property writes beside its value is not read back.
    static bool IsPropertyType(const JsonIn& is, std::string_view name) {
        return name == "Type" && is.size() == 2 && is.contains("Value") && is.contains("Type");
    }

    // Two integers compare exactly, any other two numbers as floats: 0.1 read into a float is
    // written as 0.10000000149011612, which is no change. Texts that differ are still the same if
    // both are dates of one moment, as "05Z" and "05.000Z" are; a text that is no date makes the
    // parser throw, which here just means different.
    static bool IsSame(const JsonIn& was, const JsonIn& is) {
        if (was.is_number() && is.is_number()) {
            if (was.is_number_integer() && is.is_number_integer()) return was == is;
            return static_cast<float>(was.get<double>()) == static_cast<float>(is.get<double>());
        }
        if (was.is_string() && is.is_string() && was != is) {
            try {
                return TextToDate(was.get<std::string>()) == TextToDate(is.get<std::string>());
            } catch (const std::exception&) {
                return false;
            }
        }
        return was == is;
    }

    void Note(const std::string& place) {
        // Once the list is full the walk goes on but adds nothing.
        if (places.size() < _most) places.push_back(place.empty() ? "the record" : place);
    }

    void CompareMembers(const JsonIn& was, const JsonIn& is, const std::string& place, bool isRoot) {
        for (const auto& [name, value] : was.items()) {
            if (IsPropertyType(is, name)) continue;
            const auto found = is.find(name);
            if (found == is.end()) {
                Note(Within(place, name));
            } else {
                Compare(value, *found, Within(place, name), false);
            }
        }
        if (isRoot) return;
        for (const auto& [name, value] : is.items()) {
            if (!was.contains(name) && !IsPropertyType(is, name)) Note(Within(place, name));
        }
    }

    // Items are matched by index alone. With [1, 2] against [1, 2, 3] only index 2 is noted, but
    // an item put in at the front shifts all that follow and may mark each of them.
    void CompareItems(const JsonIn& was, const JsonIn& is, const std::string& place) {
        for (size_t index = 0; index < std::max(was.size(), is.size()); ++index) {
            const std::string item = Within(place, std::to_string(index));
            if (index < was.size() && index < is.size()) {
                Compare(was[index], is[index], item, false);
            } else {
                Note(item);
            }
        }
    }

    // Only a view: the caller's list must outlive the finder, which `FindChanges` ensures by
    // keeping the finder local.
    std::span<const std::string_view> _ignored;
    size_t _most;
};

}  // namespace

std::string WriteJson(Field record) {
    constexpr int ON_ONE_LINE = -1;
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw and
    // nothing would be written.
    return Write(record).dump(ON_ONE_LINE, ' ', false, JsonOut::error_handler_t::replace);
}

int ReadJson(Field record, std::string_view text) {
    try {
        const JsonIn json = JsonIn::parse(text);
        Read(record, json);
        const std::vector<NamedField> members = ListFields(record);
        // Runs after `Read`, which has thrown by now if the text is not an object, so `find` has
        // members to search.
        return static_cast<int>(std::ranges::count_if(members, [&](const NamedField& member) {
            const auto found = json.find(member.name);
            return found != json.end() && !found->is_null();
        }));
    } catch (const JsonIn::parse_error& error) {
        // The reader's own words quote the bytes that it met, which in a damaged file are no text at all.
        throw Error("its record is damaged at byte {0}", error.byte);
    } catch (const JsonIn::exception& error) {
        const std::string_view words = error.what();
        // The message begins with a tag in brackets, such as "[json.exception.out_of_range.406] ".
        // The cut goes past the bracket and the space after it; a message without a bracket stays
        // whole.
        throw Error(std::string(words.substr(words.find(']') == std::string_view::npos ? 0 : words.find(']') + 2)));
    }
}

std::vector<std::string> FindChanges(std::string_view original, std::string_view written,
                                     std::span<const std::string_view> ignored, size_t most) {
    ChangeFinder finder{ignored, most};
    try {
        finder.Compare(JsonIn::parse(original), JsonIn::parse(written), "", true);
    } catch (const JsonIn::exception& error) {
        throw Error(error.what());
    }
    // A member is not moved by a plain `return`, so the move spares a copy of the list.
    return std::move(finder.places);
}

}  // namespace hx

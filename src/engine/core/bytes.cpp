/*
 * Writes and reads packed data, with counts in a variable number of bytes, and computes checksums
 * and hashes.
 */
#include "engine/core/bytes.h"

#include <zlib.h>

#include "engine/core/error.h"

namespace hx {
namespace {

constexpr unsigned COUNT_BITS = 7;
constexpr uint8_t MORE_FOLLOWS = 0x80;
constexpr unsigned MAX_COUNT_SHIFT = 28;
constexpr uint64_t HASH_PRIME = 0x100000001B3;
constexpr const char* ENDS_EARLY = "The data ends too early";

}  // namespace

void ByteWriter::WriteCount(size_t count) {
    // Seven bits go into each byte, lowest first, and the top bit says that more follow: 300
    // becomes 0xAC, 0x02, read back as 44 + (2 << 7).
    for (; count >= MORE_FOLLOWS; count >>= COUNT_BITS) Write(static_cast<uint8_t>(count | MORE_FOLLOWS));
    Write(static_cast<uint8_t>(count));
}

void ByteWriter::WriteText(std::string_view text) {
    WriteCount(text.size());
    _bytes.append(text);
}

size_t ByteReader::ReadCount() {
    size_t count = 0;
    for (unsigned shift = 0; shift <= MAX_COUNT_SHIFT; shift += COUNT_BITS) {
        const auto byte = Read<uint8_t>();
        count |= static_cast<size_t>(byte & ~MORE_FOLLOWS) << shift;
        // Further bytes can only raise the count, so one beyond the remaining data is refused at
        // once.
        if (count > _rest.size()) break;
        if ((byte & MORE_FOLLOWS) == 0) return count;
    }
    throw Error(ENDS_EARLY);
}

std::string_view ByteReader::Take(size_t count) {
    if (count > _rest.size()) throw Error(ENDS_EARLY);
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

uint32_t Crc32(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

uint64_t HashBytes(std::string_view bytes, uint64_t hash) {
    // The cast prevents sign extension of bytes above 0x7F. Passing an earlier result as `hash`
    // continues it over the next piece.
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * HASH_PRIME;
    return hash;
}

}  // namespace hx

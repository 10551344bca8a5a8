#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace hx {

/// Builds a block of packed data. Throughout the engine, raw bytes are held in std::string.
class ByteWriter {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Write(const T& value) {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void WriteCount(size_t count);
    /// A text or a block of bytes, after its length.
    void WriteText(std::string_view text);

    std::string Take() { return std::move(_bytes); }

private:
    std::string _bytes;
};

/// Reads what a ByteWriter wrote. Throws rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    template <class T>
        requires std::is_trivially_copyable_v<T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    /// The length of what follows; never more than the bytes that are left.
    size_t ReadCount();
    /// Points into the bytes being read.
    std::string_view ReadText() { return Take(ReadCount()); }

    bool IsAtEnd() const { return _rest.empty(); }

private:
    std::string_view Take(size_t count);

    std::string_view _rest;
};

uint32_t Crc32(std::string_view bytes);

inline constexpr uint64_t HASH_START = 0xCBF29CE484222325;
/// A hash that is the same on every run. Pass the previous result to hash several blocks as one.
uint64_t HashBytes(std::string_view bytes, uint64_t hash = HASH_START);

}  // namespace hx

/*
 * Folds a draw list's vertices, indices, batches and page count into one running 64-bit value,
 * then keeps its top bits as a double. Each byte is mixed into the result of those before it, so
 * the order of the adds is part of the digest.
 */
#include "drawn_digest.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace hx {
namespace {

/// Mixes bytes in one at a time.
class Digest {
public:
    void Add(std::span<const std::byte> bytes) {
        constexpr uint64_t PRIME = 0x100000001b3;
        for (const std::byte byte : bytes) _value = (_value ^ static_cast<uint64_t>(byte)) * PRIME;
    }
    template <class T>
    void AddValue(const T& value) {
        Add(std::as_bytes(std::span(&value, 1)));
    }

    uint64_t Value() const { return _value; }

private:
    uint64_t _value = 0xcbf29ce484222325;
};

}  // namespace

double DrawnDigest(const DrawList& list) {
    Digest digest;
    digest.Add(std::as_bytes(list.Vertices()));
    digest.Add(std::as_bytes(list.Indices()));
    for (const Batch& batch : list.Batches()) {
        digest.AddValue(batch.shading);
        // Only the presence of a texture counts, as a pointer's own bytes can differ between runs.
        digest.AddValue(batch.texture != nullptr);
        digest.AddValue(batch.parameters);
        digest.AddValue(batch.clip.value_or(Rect{}));
        digest.AddValue(batch.maskStep);
        digest.AddValue(batch.maskDepth);
        digest.AddValue(batch.firstIndex);
        digest.AddValue(batch.indexCount);
    }
    digest.AddValue(list.Pages().size());
    // A double holds whole numbers exactly up to 2 to the 53rd.
    constexpr int KEPT_BITS = 52;
    // Shifting by 64 - 52 = 12 drops the low bits.
    return static_cast<double>(digest.Value() >> (64 - KEPT_BITS));
}

}  // namespace hx

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hx {

/// Stereo sound in memory, at full scale from -1 to 1.
class Samples {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    Samples() = default;
    /// From interleaved 32-bit floats.
    explicit Samples(std::string_view rawBytes);

    std::string_view RawBytes() const;
    float Seconds() const;
    float Peak() const;
    /// The root mean square of the loudest stretch of that length, or of all of a shorter sound.
    float Loudness(float windowSeconds) const;

    /// Plays `other` on top, from the start.
    void Mix(const Samples& other);
    void Amplify(float factor);
    /// Cuts the end that stays below the threshold.
    void TrimSilence(float threshold);
    /// Makes it exactly that long, and lets what rang on beyond that sound over the start, as it would in a repeat.
    void FoldIntoLoop(float seconds);

private:
    static size_t CountFor(float seconds);

    std::vector<float> _values;
};

}  // namespace hx

/*
 * Holds stereo sound as one array of floats, left and right in turn, and measures or changes it in
 * place. Sizes count single values, two to a frame, so code that cuts or wraps the array must do
 * so by whole frames to keep the channels apart.
 */
#include "packer/importers/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/math.h"

namespace hx {

// Bytes left over after the last whole float are dropped.
Samples::Samples(std::string_view rawBytes) : _values(rawBytes.size() / sizeof(float)) {
    if (!_values.empty()) std::memcpy(_values.data(), rawBytes.data(), _values.size() * sizeof(float));
}

// The view points into the samples and goes stale once they are resized or destroyed.
std::string_view Samples::RawBytes() const {
    return {reinterpret_cast<const char*>(_values.data()), _values.size() * sizeof(float)};
}

float Samples::Seconds() const { return static_cast<float>(_values.size()) / (RATE * CHANNELS); }

size_t Samples::CountFor(float seconds) {
    // Gives values, not frames: 0.1 seconds are 4410 frames, so 8820 values. The minimum of one
    // frame keeps FoldIntoLoop from a modulo by zero.
    return static_cast<size_t>(std::max(RoundToInt(static_cast<double>(seconds) * RATE), 1)) * CHANNELS;
}

float Samples::Peak() const {
    float peak = 0;
    for (const float value : _values) peak = std::max(peak, std::abs(value));
    return peak;
}

float Samples::Loudness(float windowSeconds) const {
    const size_t window = std::min(CountFor(windowSeconds), _values.size());
    double energy = 0;
    double most = 0;
    for (size_t index = 0; index < _values.size(); ++index) {
        // `energy` is the sum of squares over the last `window` values, updated by adding the
        // newest and removing the one that drops out. For 0, 0, 1, 1, 0 and a window of 2 it runs
        // 0, 0, 1, 2, 1, so the result is sqrt(2 / 2) = 1.
        energy += _values[index] * _values[index];
        if (index >= window) energy -= _values[index - window] * _values[index - window];
        most = std::max(most, energy);
    }
    return window == 0 ? 0 : static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Samples::Mix(const Samples& other) {
    _values.resize(std::max(_values.size(), other._values.size()));
    for (size_t index = 0; index < other._values.size(); ++index) _values[index] += other._values[index];
}

void Samples::Amplify(float factor) {
    for (float& value : _values) value *= factor;
}

void Samples::TrimSilence(float threshold) {
    const auto isSilent = [threshold](float value) { return std::abs(value) < threshold; };
    // A frame goes only if both channels are below the threshold, so the sound still ends on a
    // whole frame.
    while (_values.size() >= CHANNELS && std::all_of(_values.end() - CHANNELS, _values.end(), isSilent)) {
        _values.resize(_values.size() - CHANNELS);
    }
}

void Samples::FoldIntoLoop(float seconds) {
    const size_t length = CountFor(seconds);
    // The length is even, so left folds onto left and right onto right. A tail longer than the
    // loop wraps several times: for a length of 8, values 9 and 17 both land on 1.
    for (size_t index = length; index < _values.size(); ++index) _values[index % length] += _values[index];
    // A sound shorter than the loop is padded with silence here.
    _values.resize(length);
}

}  // namespace hx

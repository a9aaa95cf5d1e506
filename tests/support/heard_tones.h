// What a sound device was given, read back as tones: mono 16-bit samples split at the zero
// samples that begin and end every tone, each measured from its zero crossings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orbical::testing {

struct HeardTone {
    std::size_t first;  // its first sample
    std::size_t frames;
    double frequency;  // from the mean spacing of its sign changes
    // The spacing of every two sign changes inside the tone is within a sample and a half of
    // the mean: one pitch all along, not two tones run together.
    bool steady;
    int peak;  // the largest magnitude
};

// The samples of a raw file of signed 16-bit little-endian samples (empty when it is missing).
std::vector<std::int16_t> read_samples(const std::string& path);

std::vector<HeardTone> heard_tones(const std::vector<std::int16_t>& samples, int rate);

}  // namespace orbical::testing

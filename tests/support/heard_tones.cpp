/*
 * Turns raw bytes into samples, cuts the samples into runs without a zero, and measures each run
 * as one tone. The cut comes first, so a zero sample inside a waveform would split it into two
 * tones.
 */
#include "support/heard_tones.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace orbical::testing {

namespace {

HeardTone measure(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end,
                  int rate) {
    // The tone runs from the zero before its first non-zero sample to the zero after its last.
    HeardTone tone{begin == 0 ? 0 : begin - 1, end - begin + 2, 0, true, 0};
    std::vector<std::size_t> changes;
    for (std::size_t i = begin; i < end; ++i) {
        tone.peak = std::max(tone.peak, std::abs(static_cast<int>(samples[i])));
        if (i > begin && (samples[i] > 0) != (samples[i - 1] > 0)) changes.push_back(i);
    }
    // A single sign change has no spacing to measure: the frequency stays 0 and the tone counts as
    // steady.
    if (changes.size() < 2) return tone;
    // Sign changes come twice per period. Changes at samples 10, 20 and 30 give a half period of
    // 10, which at a rate of 8000 is 400 Hz.
    const double half_period = static_cast<double>(changes.back() - changes.front()) /
                               static_cast<double>(changes.size() - 1);
    tone.frequency = rate / (2 * half_period);
    for (std::size_t k = 1; k < changes.size(); ++k)
        if (std::abs(static_cast<double>(changes[k] - changes[k - 1]) - half_period) > 1.5)
            tone.steady = false;
    return tone;
}

}  // namespace

std::vector<std::int16_t> read_samples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Halving the size drops an odd last byte.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    // The low byte comes first, and the unsigned casts keep its top bit from spreading into the
    // high byte.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                               static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return samples;
}

std::vector<HeardTone> heard_tones(const std::vector<std::int16_t>& samples, int rate) {
    std::vector<HeardTone> tones;
    for (std::size_t i = 0; i < samples.size();) {
        if (samples[i] == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < samples.size() && samples[end] != 0) ++end;
        tones.push_back(measure(samples, i, end, rate));
        i = end;
    }
    return tones;
}

}  // namespace orbical::testing

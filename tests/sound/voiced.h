#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace quendel {

// How long the samples (mono, signed 16 bit) carry a voice: the 20 ms windows whose loudness
// (RMS) is above 1 % of full scale, about -40 dBFS, far above a silent sink's zeros.
inline double voiced_seconds(const std::vector<short>& samples, int rate) {
    const size_t window = static_cast<size_t>(rate) / 50;
    if (window == 0) return 0;
    size_t voiced = 0;
    for (size_t at = 0; at + window <= samples.size(); at += window) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i) sum += double(samples[i]) * samples[i];
        if (std::sqrt(sum / double(window)) > 0.01 * 32768) ++voiced;
    }
    return double(voiced) * double(window) / rate;
}

}  // namespace quendel

// Prints how many seconds of a raw recording (mono, signed 16 bit little-endian) carry a voice.
// Usage: measure_voiced FILE RATE
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "voiced.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: measure_voiced FILE RATE\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "measure_voiced: cannot read %s\n", argv[1]);
        return 2;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<short> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<short>(static_cast<unsigned char>(bytes[2 * i]) |
                                        (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    const int rate = std::atoi(argv[2]);
    std::printf("%.2f\n", quendel::voiced_seconds(samples, rate));
    return 0;
}

#include "pulse_output.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <vector>

namespace quendel {

namespace {
constexpr int kBufferMilliseconds = 100;
// A sink that wakes from idle (a suspended card, Bluetooth, HDMI, a null sink) swallows the start
// of what it is given first; a little silence ahead of the first call keeps its first word whole.
constexpr int kLeadInMilliseconds = 150;
}

std::unique_ptr<PulseOutput> PulseOutput::open(const std::string& server, int sample_rate, std::string& error) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = static_cast<uint32_t>(sample_rate);
    spec.channels = 1;
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferMilliseconds * 1000, &spec));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    int code = 0;
    pa_simple* stream = pa_simple_new(server.empty() ? nullptr : server.c_str(), "Quendel", PA_STREAM_PLAYBACK,
                                      nullptr, "Caller", &spec, nullptr, &buffer, &code);
    if (stream == nullptr) {
        error = std::string("No sound output: ") + pa_strerror(code);
        return nullptr;
    }
    std::unique_ptr<PulseOutput> output(new PulseOutput(stream));
    const std::vector<short> silence(static_cast<size_t>(sample_rate) * kLeadInMilliseconds / 1000, 0);
    output->write(silence.data(), silence.size());
    return output;
}

PulseOutput::~PulseOutput() { pa_simple_free(stream_); }

bool PulseOutput::write(const short* samples, std::size_t count) {
    int code = 0;
    return pa_simple_write(stream_, samples, count * sizeof(short), &code) == 0;
}

void PulseOutput::flush() {
    int code = 0;
    pa_simple_flush(stream_, &code);
}

void PulseOutput::drain() {
    int code = 0;
    pa_simple_drain(stream_, &code);
}

}  // namespace quendel

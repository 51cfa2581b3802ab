#pragma once

#include <memory>
#include <string>

#include "sound_output.h"

struct pa_simple;

namespace quendel {

// A playback stream to a PulseAudio server. The buffer is kept short so that flush() silences a
// call within a tenth of a second.
class PulseOutput final : public SoundOutput {
public:
    // Connects to `server` (empty: the default one). Null, with the reason in `error`, when
    // there is no sound output.
    static std::unique_ptr<PulseOutput> open(const std::string& server, int sample_rate, std::string& error);
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    bool write(const short* samples, std::size_t count) override;
    void flush() override;
    void drain() override;

private:
    explicit PulseOutput(pa_simple* stream) : stream_(stream) {}
    pa_simple* stream_;
};

}  // namespace quendel

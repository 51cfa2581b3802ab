// The voice library's own part: espeak-ng renders, PulseAudio plays. It is loaded by the
// speaker's thread when the voice is first wanted (see voice_library.h).
#include "voice_library.h"

#include "espeak_voice.h"
#include "pulse_output.h"

namespace quendel {

namespace {

constexpr const char* kFallbackVoice = "en";

class EspeakEngine final : public VoiceEngine {
public:
    explicit EspeakEngine(EspeakSettings settings) : settings_(std::move(settings)) {}

    std::string start() override {
        if (std::string reason = espeak::start(settings_.data_path); !reason.empty()) return reason;
        if (espeak::caller_voices().empty()) return "No voice: the speech data holds no English voice";
        std::string error;
        if (!open_output(error)) return error;
        return {};
    }
    std::vector<Voice> voices() override { return espeak::caller_voices(); }
    int sample_rate() override { return espeak::sample_rate(); }
    std::vector<short> render(const std::string& text, const std::string& voice_id,
                              const std::function<bool()>& stop) override {
        std::vector<short> samples = espeak::synthesize(text, voice_id, settings_.words_per_minute, stop);
        // A voice that is not in the data (any more): espeak's English speaks instead.
        if (samples.empty() && voice_id != kFallbackVoice && !stop()) {
            samples = espeak::synthesize(text, kFallbackVoice, settings_.words_per_minute, stop);
        }
        return samples;
    }
    std::unique_ptr<SoundOutput> open_output(std::string& error) override {
        return PulseOutput::open(settings_.server, espeak::sample_rate(), error);
    }

private:
    const EspeakSettings settings_;
};

}  // namespace

}  // namespace quendel

extern "C" quendel::VoiceEngine* quendel_make_espeak_engine(
    const quendel::EspeakSettings& settings) {
    return new quendel::EspeakEngine(settings);
}

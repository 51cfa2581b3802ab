#include "espeak_voice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <optional>

namespace quendel::espeak {

namespace {

// The synthesizer is one per process: everything below is guarded by this lock.
std::mutex lock_;
std::optional<std::string> started_path_;  // the data it was started with, once started
std::string current_voice_;
int current_rate_ = 0;
// Where the synthesis callback puts its samples, and when it stops; set for one synthesize().
std::vector<short>* sink_ = nullptr;
const std::function<bool()>* stop_ = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
    if (samples != nullptr && count > 0 && sink_ != nullptr) sink_->insert(sink_->end(), samples, samples + count);
    return (stop_ != nullptr && (*stop_)()) ? 1 : 0;  // 1 asks espeak to abort
}

std::string status_text(espeak_ng_STATUS status) {
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return text;
}

}  // namespace

std::string start(const std::string& data_path) {
    std::lock_guard guard(lock_);
    if (started_path_ && *started_path_ == data_path) return {};
    if (started_path_) {
        espeak_ng_Terminate();
        started_path_.reset();
    }
    espeak_ng_InitializePath(data_path.empty() ? nullptr : data_path.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) {
        espeak_ng_Terminate();
        return "No voice: " + status_text(status);
    }
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status != ENS_OK) {
        espeak_ng_Terminate();
        return "No voice: " + status_text(status);
    }
    espeak_SetSynthCallback(collect);
    current_voice_.clear();
    current_rate_ = 0;
    started_path_ = data_path;
    return {};
}

int sample_rate() {
    std::lock_guard guard(lock_);
    return started_path_ ? espeak_ng_GetSampleRate() : 0;
}

std::vector<Voice> caller_voices() {
    std::lock_guard guard(lock_);
    std::vector<Voice> voices;
    if (!started_path_) return voices;
    for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v != nullptr && *v != nullptr; ++v) {
        // `languages` is a priority byte, then the language, e.g. "\x02en-gb"; the identifier is the
        // voice's file ("gmw/en"), which is what selects it.
        const char* languages = (*v)->languages;
        if (languages == nullptr || languages[0] == 0) continue;
        const std::string language = languages + 1;
        for (const char* spoken : {"en", "de", "nl"}) {
            if (language == spoken || language.rfind(std::string(spoken) + "-", 0) == 0) {
                voices.push_back({(*v)->identifier, (*v)->name});
            }
        }
    }
    return voices;
}

std::vector<short> synthesize(const std::string& text, const std::string& voice_id, int words_per_minute,
                              const std::function<bool()>& stop) {
    std::lock_guard guard(lock_);
    std::vector<short> samples;
    if (!started_path_) return samples;
    if (voice_id != current_voice_) {
        if (espeak_ng_SetVoiceByName(voice_id.c_str()) != ENS_OK) return samples;
        current_voice_ = voice_id;
        current_rate_ = 0;  // a new voice starts at its own rate
    }
    if (words_per_minute != current_rate_) {
        espeak_ng_SetParameter(espeakRATE, words_per_minute, 0);
        current_rate_ = words_per_minute;
    }
    sink_ = &samples;
    stop_ = &stop;
    espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    sink_ = nullptr;
    stop_ = nullptr;
    return samples;
}

}  // namespace quendel::espeak

/*
 * Finds the voice library and, on the speaker's thread, loads the first place that opens, then
 * forwards every VoiceEngine call to the engine its entry point makes. EspeakSpeaker gives this
 * forwarding engine to ThreadedSpeaker, so the library is opened only in start(). Until an engine
 * has been made, each call gives an empty or zero answer, and open_output gives an error.
 */
#include "espeak_speaker.h"

#include <dlfcn.h>

#include <filesystem>

#include "voice_library.h"

namespace quendel {

std::vector<std::string> voice_library_places() {
    std::error_code error;
    // On Linux this link names the running program's file.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {QUENDEL_VOICE_LIBRARY_BUILT};  // the program's own folder is not known
    const std::filesystem::path folder = program.parent_path();
    // Tried in this order: beside the program, then the folder given relative to the program with
    // any ".." removed, then the built path.
    return {(folder / kVoiceLibraryName).string(),
            (folder / QUENDEL_VOICE_FOLDER_FROM_PROGRAM / kVoiceLibraryName).lexically_normal().string(),
            QUENDEL_VOICE_LIBRARY_BUILT};
}

namespace {

// Loads the voice library on the speaker's thread, at start(), and hands every call on to the
// engine it makes. The library stays loaded: espeak-ng and PulseAudio keep state of their own.
class VoiceLibraryEngine final : public VoiceEngine {
public:
    explicit VoiceLibraryEngine(EspeakSettings settings) : settings_(std::move(settings)) {}

    std::string start() override {
        std::string failures;
        const std::vector<std::string> places =
            settings_.library.empty() ? voice_library_places() : std::vector<std::string>{settings_.library};
        for (const std::string& place : places) {
            // RTLD_NOW resolves all symbols while loading, so a missing one fails here; RTLD_LOCAL
            // keeps the library's symbols from the rest of the process.
            void* library = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                // The error of each place is joined with "; " into the final message.
                failures += std::string(failures.empty() ? "" : "; ") + dlerror();
                continue;
            }
            const auto make = reinterpret_cast<MakeVoiceEngine>(dlsym(library, kVoiceEngineEntry));
            // A file that loads but lacks the entry ends the search; later places are not tried.
            if (!make) return "No voice: " + place + " is not Quendel's voice library";
            engine_.reset(make(settings_));
            // The first place that loads decides: the reason its engine gives is returned as it
            // stands.
            return engine_->start();
        }
        return "No voice: the voice library could not be loaded (" + failures + ")";
    }
    std::vector<Voice> voices() override { return engine_ ? engine_->voices() : std::vector<Voice>{}; }
    int sample_rate() override { return engine_ ? engine_->sample_rate() : 0; }
    std::vector<short> render(const std::string& text, const std::string& voice_id,
                              const std::function<bool()>& stop) override {
        return engine_ ? engine_->render(text, voice_id, stop) : std::vector<short>{};
    }
    std::unique_ptr<SoundOutput> open_output(std::string& error) override {
        if (engine_) return engine_->open_output(error);
        error = "No voice";
        return nullptr;
    }

private:
    const EspeakSettings settings_;
    std::unique_ptr<VoiceEngine> engine_;
};

}  // namespace

EspeakSpeaker::EspeakSpeaker(EspeakSettings settings, SpeakerStart start)
    : ThreadedSpeaker(std::make_unique<VoiceLibraryEngine>(settings), settings.voice, settings.volume, start) {}

}  // namespace quendel

#pragma once

#include <string>

#include "threaded_speaker.h"

namespace quendel {

struct EspeakSettings {
    std::string server;          // the PulseAudio server; empty: the default one
    std::string data_path;       // espeak-ng's voice data; empty: the installed data
    std::string voice = "gmw/en";  // English (Great Britain)
    int volume = 100;            // percent
    int words_per_minute = 160;  // a caller's steady pace, a little slower than espeak's own
};

// The real voice: espeak-ng's library renders each call into samples, PulseAudio plays them, on
// the speaker's own thread. Qt's speech module is not used: its Flite plugin cuts a call short
// after its first words. espeak-ng has one synthesizer per process, which speakers share.
class EspeakSpeaker final : public ThreadedSpeaker {
public:
    explicit EspeakSpeaker(EspeakSettings settings = {}, SpeakerStart start = SpeakerStart::now);
};

}  // namespace quendel

#pragma once

#include <string>

namespace quendel {

struct EspeakSettings {
    std::string server;          // the PulseAudio server; empty: the default one
    std::string data_path;       // espeak-ng's voice data; empty: the installed data
    std::string voice = "gmw/en";  // English (Great Britain)
    int volume = 100;            // percent
    int words_per_minute = 160;  // a caller's steady pace, a little slower than espeak's own
    std::string library;         // the voice library's file; empty: voice_library_places()
};

}  // namespace quendel

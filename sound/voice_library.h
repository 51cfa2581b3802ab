#pragma once

// The voice is a library of its own. espeak-ng, PulseAudio and the codecs they bring are some
// twenty shared libraries; a program linked to them would load them all before its window is on
// the screen. The speaker's thread loads the voice library instead, when it first asks whether
// it can speak.
#include <string>
#include <vector>

#include "espeak_settings.h"
#include "voice_engine.h"

namespace quendel {

// The library's file name, and the function it exports to make its engine.
inline constexpr const char* kVoiceLibraryName = "libquendel_voice.so";
inline constexpr const char* kVoiceEngineEntry = "quendel_make_espeak_engine";
using MakeVoiceEngine = VoiceEngine* (*)(const EspeakSettings&);

// Where the voice library is looked for, in this order: beside the running program (as it is
// built), in the program's own folder under the library folder (as it is installed), and where
// the build put it (for the tests and benchmarks, which run from folders of their own).
std::vector<std::string> voice_library_places();

}  // namespace quendel

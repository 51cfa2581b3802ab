#pragma once

#include "espeak_settings.h"
#include "threaded_speaker.h"

namespace quendel {

// The real voice: espeak-ng's library renders each call into samples, PulseAudio plays them, on
// the speaker's own thread, which loads them (the voice library) when it first starts. Qt's
// speech module is not used: its Flite plugin cuts a call short after its first words. espeak-ng
// has one synthesizer per process, which speakers share.
class EspeakSpeaker final : public ThreadedSpeaker {
public:
    explicit EspeakSpeaker(EspeakSettings settings = {}, SpeakerStart start = SpeakerStart::now);
};

}  // namespace quendel

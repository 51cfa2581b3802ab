#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sound_output.h"
#include "speaker.h"

namespace quendel {

// What a speaker's thread needs: a voice that renders a call into samples and a sound output to
// play them. Every function is called on that thread only.
class VoiceEngine {
public:
    virtual ~VoiceEngine() = default;
    // Makes the voice ready and checks the output: why it cannot speak, or empty.
    virtual std::string start() = 0;
    virtual std::vector<Voice> voices() = 0;
    virtual int sample_rate() = 0;
    // The call in samples; stops early, with what it has, once `stop()` is true.
    virtual std::vector<short> render(const std::string& text, const std::string& voice_id,
                                      const std::function<bool()>& stop) = 0;
    // Null, with the reason in `error`, when there is no sound output.
    virtual std::unique_ptr<SoundOutput> open_output(std::string& error) = 0;
};

}  // namespace quendel

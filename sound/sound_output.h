#pragma once

#include <cstddef>

namespace quendel {

// Where rendered speech is played: mono, signed 16 bit samples. Its calls may block until the
// sound is taken, so only the speaker's own thread uses it.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the samples; waits while the buffer is full. False when the output went away.
    virtual bool write(const short* samples, std::size_t count) = 0;
    // Drops what is buffered and not yet heard.
    virtual void flush() = 0;
    // Waits until everything written has been heard, so that closing cuts nothing short.
    virtual void drain() = 0;
};

}  // namespace quendel

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "speaker.h"

namespace quendel::espeak {

// espeak-ng keeps one synthesizer per process; these functions share it between threads and
// between speakers. Each takes a lock for as long as it uses the synthesizer.

// Makes the synthesizer ready with the voice data in `data_path` (empty: the installed data).
// Returns why there is no voice, or empty when there is one.
std::string start(const std::string& data_path);

// The sample rate of what synthesize() gives (mono, signed 16 bit).
int sample_rate();

// The voices in the data of the languages the caller speaks: English, German and Dutch.
std::vector<Voice> caller_voices();

// Renders `text` with the voice `voice_id` at `words_per_minute` into samples. Stops early, and
// gives what it has, as soon as `stop()` is true. Empty when the synthesizer is not started or
// the voice is unknown.
std::vector<short> synthesize(const std::string& text, const std::string& voice_id, int words_per_minute,
                              const std::function<bool()>& stop);

}  // namespace quendel::espeak

// Speaks one call through the program's real speech path and waits until it has been heard.
// Usage: speak_call TEXT   (the sound server from PULSE_SERVER, as for every PulseAudio client)
#include <chrono>
#include <cstdio>

#include "espeak_speaker.h"

int main(int argc, char** argv) {
    using namespace std::chrono;
    if (argc != 2) {
        std::fprintf(stderr, "usage: speak_call TEXT\n");
        return 2;
    }
    quendel::EspeakSpeaker speaker;
    if (!speaker.wait_until_ready(seconds(20)) || !speaker.available()) {
        std::fprintf(stderr, "speak_call: cannot speak: %s\n", speaker.unavailable_reason().c_str());
        return 1;
    }
    const auto start = steady_clock::now();
    speaker.say(argv[1]);
    const auto returned = steady_clock::now();
    const bool quiet = speaker.wait_until_quiet(seconds(20));
    const auto heard = steady_clock::now();
    std::printf("say() returned after %.3f ms; the call was heard after %.3f s\n",
                duration<double, std::milli>(returned - start).count(), duration<double>(heard - start).count());
    if (!quiet) {
        std::fprintf(stderr, "speak_call: the call did not end\n");
        return 1;
    }
    return 0;
}

#include "espeak_speaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "espeak_voice.h"
#include "voice_library.h"
#include "voiced.h"

namespace quendel {
namespace {

using namespace std::chrono_literals;

// The voice renders without any sound output; hearing it played is the real-voice test's job.
TEST(EspeakVoice, RendersAWholeCall) {
    ASSERT_EQ(espeak::start(""), "");
    const int rate = espeak::sample_rate();
    ASSERT_GT(rate, 8000);
    const std::vector<short> samples = espeak::synthesize("One hundred and eighty!", "en", 160, [] { return false; });
    const double seconds = double(samples.size()) / rate;
    EXPECT_GT(seconds, 0.9);
    EXPECT_LT(seconds, 4.0);
    EXPECT_GT(voiced_seconds(samples, rate), 0.6);
    // Stopped at once, it gives up early.
    const std::vector<short> stopped = espeak::synthesize("One hundred and eighty!", "en", 160, [] { return true; });
    EXPECT_LT(stopped.size(), samples.size() / 2);
    // The default voice by its file, and an unknown voice, which renders nothing.
    EXPECT_FALSE(espeak::synthesize("Sixty", EspeakSettings{}.voice, 160, [] { return false; }).empty());
    EXPECT_TRUE(espeak::synthesize("Sixty", "no-such-voice", 160, [] { return false; }).empty());
}

TEST(EspeakVoice, OffersTheVoicesOfTheCallersLanguages) {
    ASSERT_EQ(espeak::start(""), "");
    const std::vector<Voice> voices = espeak::caller_voices();
    ASSERT_FALSE(voices.empty());
    for (const char* id : {"gmw/en-US", "gmw/de", "gmw/nl"}) {
        EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; })) << id;
    }
    EXPECT_EQ(voice_language("gmw/en-GB-x-rp"), "en");
    EXPECT_EQ(voice_language("gmw/nl"), "nl");
    for (const Voice& voice : voices) {
        EXPECT_FALSE(voice.name.empty());
        EXPECT_FALSE(espeak::synthesize("Sixty", voice.id, 160, [] { return false; }).empty()) << voice.id;
    }
}

TEST(EspeakSpeaker, WithoutSoundOutputItSaysSoAndStaysSilent) {
    EspeakSettings settings;
    settings.server = "unix:/nonexistent/quendel/native";
    EspeakSpeaker speaker(settings);
    ASSERT_TRUE(speaker.wait_until_ready(10s));
    EXPECT_FALSE(speaker.available());
    EXPECT_EQ(speaker.unavailable_reason().rfind("No sound output: ", 0), 0u) << speaker.unavailable_reason();
    speaker.say("One hundred and eighty!");
    EXPECT_TRUE(speaker.wait_until_quiet(1s));
}

TEST(EspeakSpeaker, WithoutVoiceDataItSaysSoAndAnotherSpeakerStillSpeaks) {
    {
        EspeakSettings settings;
        char folder[] = "/tmp/quendel-no-voice.XXXXXX";  // there, but holding no voice data
        ASSERT_NE(mkdtemp(folder), nullptr);
        settings.data_path = folder;
        EspeakSpeaker speaker(settings);
        ASSERT_TRUE(speaker.wait_until_ready(10s));
        EXPECT_FALSE(speaker.available());
        EXPECT_EQ(speaker.unavailable_reason().rfind("No voice: ", 0), 0u) << speaker.unavailable_reason();
        speaker.say("Sixty");
        EXPECT_TRUE(speaker.wait_until_quiet(1s));
        rmdir(folder);
    }
    ASSERT_EQ(espeak::start(""), "");
    EXPECT_FALSE(espeak::synthesize("Sixty", "en", 160, [] { return false; }).empty());
}

// A voice library missing or not Quendel's: the speaker says why, drops its calls and loses
// nothing of the program's.
TEST(EspeakSpeaker, WithoutItsVoiceLibraryItSaysWhereItLookedAndStaysSilent) {
    const struct {
        const char* library;
        const char* reason_begins;
    } cases[] = {
        {"/nonexistent/quendel/libquendel_voice.so", "No voice: the voice library could not be loaded (/nonexistent/quendel/libquendel_voice.so"},
        {"libc.so.6", "No voice: libc.so.6 is not Quendel's voice library"},
    };
    for (const auto& c : cases) {
        EspeakSettings settings;
        settings.library = c.library;
        EspeakSpeaker speaker(settings);
        ASSERT_TRUE(speaker.wait_until_ready(10s)) << c.library;
        EXPECT_FALSE(speaker.available()) << c.library;
        EXPECT_EQ(speaker.unavailable_reason().rfind(c.reason_begins, 0), 0u) << speaker.unavailable_reason();
        EXPECT_TRUE(speaker.voices().empty()) << c.library;
        speaker.say("Sixty");
        EXPECT_TRUE(speaker.wait_until_quiet(1s)) << c.library;
    }
}

// As built, the library lies beside the program; installed, in the program's own folder under
// the library folder; a test or benchmark finds it where the build put it. They are looked in
// in that order.
TEST(EspeakSpeaker, LooksForItsVoiceLibraryBesideTheProgramThenWhereItIsInstalled) {
    const std::vector<std::string> places = voice_library_places();
    ASSERT_EQ(places.size(), 3u);
    const std::string program_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    EXPECT_EQ(places[0], program_folder + "/libquendel_voice.so");
    const std::string installed_root = std::filesystem::path(program_folder).parent_path().string() + "/";
    EXPECT_EQ(places[1].rfind(installed_root, 0), 0u) << places[1];
    EXPECT_TRUE(places[1].ends_with("/quendel/libquendel_voice.so")) << places[1];
    EXPECT_EQ(places[2], QUENDEL_VOICE_LIBRARY);
}

}  // namespace
}  // namespace quendel

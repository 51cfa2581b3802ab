#include "recording_speaker.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

// The windows' tests read what the caller said through this fake; it must keep to the speaker's
// rules: a new call replaces what is out of date, a cancel silences, no sound means no calls.
TEST(RecordingSpeaker, KeepsToTheSpeakersRules) {
    RecordingSpeaker speaker;
    speaker.say_all({"Sixty", "Anna, you require thirty-two"});
    EXPECT_EQ(speaker.pending(), (std::deque<std::string>{"Sixty", "Anna, you require thirty-two"}));
    speaker.finish_one();
    speaker.say("One hundred");  // the requirement still waiting is out of date
    speaker.finish_all();
    EXPECT_EQ(speaker.heard(), (std::vector<std::string>{"Sixty", "One hundred"}));
    speaker.say("Twenty-six");
    speaker.cancel();
    EXPECT_FALSE(speaker.speaking());
    EXPECT_EQ(speaker.log(), (std::vector<std::string>{"say: Sixty", "say: Anna, you require thirty-two",
                                                       "say: One hundred", "say: Twenty-six", "cancel"}));
    EXPECT_EQ(speaker.said(), (std::vector<std::string>{"Sixty", "Anna, you require thirty-two", "One hundred",
                                                        "Twenty-six"}));

    int told = 0;
    speaker.on_availability_changed([&] { ++told; });
    speaker.make_unavailable("No sound output: Connection refused");
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(speaker.available());
    speaker.say("Sixty");
    EXPECT_EQ(speaker.said().size(), 4u);
}

}  // namespace
}  // namespace quendel

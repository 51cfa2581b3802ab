/*
 * Checks ThreadedSpeaker against FakeVoiceEngine, which is handed to the speaker and then owned by
 * it. Each test builds a speaker over a fresh OutputLog, drives it from the test thread, and reads
 * back what the fake rendered and what reached the log. The fake gives every new text its own
 * sample value and ten samples per character, so runs() turns the log back into which call was
 * heard and for how long. Time limits catch any speaker method that waits on the voice, and
 * OutputLog::block holds the speaker's thread the way a stalled sound server would. Test code
 * takes the log's mutex whenever it reads the fake's rendered texts or values.
 */
#include "threaded_speaker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <utility>

#include "fake_voice_engine.h"

namespace quendel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The samples heard, as runs of one value: {value, how many}.
std::vector<std::pair<short, size_t>> runs(OutputLog& log) {
    // This is the mutex the fake's writes take, so each appended chunk is seen either whole or not
    // at all.
    std::lock_guard lock(log.mutex);
    std::vector<std::pair<short, size_t>> result;
    for (short s : log.samples) {
        // A new pair starts whenever the value changes, so samples 100, 100, 200 give {{100, 2},
        // {200, 1}}. Calls can be told apart only because the fake gives each new text its own
        // value; the same text spoken twice in a row would join into one run.
        if (result.empty() || result.back().first != s) result.push_back({s, 0});
        ++result.back().second;
    }
    return result;
}

// Every test builds its own speaker, fake engine and log, so no sample or event carries over from
// one test to the next.
struct Speaking {
    std::shared_ptr<OutputLog> log = std::make_shared<OutputLog>();
    // Borrowed pointer: the speaker owns the fake once it is built, so this is valid only while
    // speaker is alive.
    FakeVoiceEngine* engine = nullptr;
    std::unique_ptr<ThreadedSpeaker> speaker;

    explicit Speaking(std::string start_failure = {}, std::string output_failure = {},
                      SpeakerStart start = SpeakerStart::now) {
        auto fake = std::make_unique<FakeVoiceEngine>(log, std::move(start_failure), std::move(output_failure));
        engine = fake.get();
        // Voice "en" at volume 100. At this volume the log holds the fake's values unscaled, and
        // the exact run values compared in later tests rely on that.
        speaker = std::make_unique<ThreadedSpeaker>(std::move(fake), "en", 100, start);
    }
    std::vector<std::string> rendered() {
        // The fake appends from the speaker's thread under this same mutex, so the copy is taken
        // while holding it.
        std::lock_guard lock(log->mutex);
        return *engine->rendered;
    }
    short value_of(const std::string& text) {
        std::lock_guard lock(log->mutex);
        // at() throws for a text that was never rendered, so this is called only for texts the
        // test expects to have reached the engine.
        return engine->values->at(text);
    }
};

TEST(ThreadedSpeaker, CallsAreHeardWholeAndInOrder) {
    Speaking s;
    // Waiting for ready first means unavailable_reason() is the settled answer of the check, not
    // the state before the check has run.
    ASSERT_TRUE(s.speaker->wait_until_ready(5s));
    EXPECT_TRUE(s.speaker->available());
    EXPECT_EQ(s.speaker->unavailable_reason(), "");
    s.speaker->say_all({"Sixty", "Anna, you require thirty-two"});
    ASSERT_TRUE(s.speaker->wait_until_quiet(10s));
    EXPECT_EQ(s.rendered(), (std::vector<std::string>{"Sixty", "Anna, you require thirty-two"}));
    // Lengths follow from ten samples per character: "Sixty" has 5 characters, so 50 samples, and
    // the requirement has 28, so 280. Exactly two runs means nothing was cut, repeated or mixed
    // together.
    EXPECT_EQ(runs(*s.log), (std::vector<std::pair<short, size_t>>{{s.value_of("Sixty"), 50},
                                                                    {s.value_of("Anna, you require thirty-two"), 280}}));
    // Heard to the end before the stream is let go.
    std::lock_guard lock(s.log->mutex);
    // Drain as the last event means that after the last write the speaker waited for the output to
    // play out.
    EXPECT_EQ(s.log->events.back(), "drain");
}

TEST(ThreadedSpeaker, AStartLeftForLaterAsksTheEngineOnlyWhenStartedOrSpokenTo) {
    // SpeakerStart::later means the engine's start() is not called at construction.
    Speaking waiting({}, {}, SpeakerStart::later);
    // Nothing has started the engine, so readiness cannot arrive within 100 ms.
    EXPECT_FALSE(waiting.speaker->wait_until_ready(100ms));
    EXPECT_EQ(*waiting.engine->starts, 0);
    EXPECT_TRUE(waiting.speaker->available()) << "until the answer is in";
    waiting.speaker->start();
    // The second start() must not start the engine again; starts stays at 1 below.
    waiting.speaker->start();
    ASSERT_TRUE(waiting.speaker->wait_until_ready(5s));
    EXPECT_EQ(*waiting.engine->starts, 1);

    // A call before start() is heard all the same.
    Speaking spoken_to({}, {}, SpeakerStart::later);
    // say() on its own must set off the start, since start() is never called for this speaker.
    spoken_to.speaker->say("Sixty");
    ASSERT_TRUE(spoken_to.speaker->wait_until_quiet(10s));
    EXPECT_EQ(spoken_to.rendered(), std::vector<std::string>{"Sixty"});
    EXPECT_EQ(*spoken_to.engine->starts, 1);

    // One never started ends without having asked.
    { Speaking unused({}, {}, SpeakerStart::later); }
}

TEST(ThreadedSpeaker, SayReturnsAtOnceEvenWhileSpeaking) {
    Speaking s;
    s.speaker->say("One hundred and eighty!");
    // Once 20 samples are in, the speaker's thread is inside the output, so its next write waits
    // on the block.
    ASSERT_TRUE(s.log->wait_for_samples(20));
    s.log->block(true);  // the sound server holds on to the speaker's thread
    const auto start = Clock::now();
    // Each round makes every kind of call the window makes, while the speaker's thread is stuck in
    // write; any of them that waited for that thread would blow the time limit.
    for (int i = 0; i < 100; ++i) {
        s.speaker->say("Twenty-six");
        s.speaker->cancel();
        s.speaker->set_volume(i);
        (void)s.speaker->available();
        (void)s.speaker->voices();
    }
    s.speaker->say("One hundred");
    const auto took = Clock::now() - start;
    EXPECT_LT(took, 200ms);  // a hundred rounds; any wait on the voice would take far longer
    // While the output is blocked, the last call cannot finish, so the speaker cannot report
    // quiet.
    EXPECT_FALSE(s.speaker->wait_until_quiet(50ms));
    s.log->block(false);
    ASSERT_TRUE(s.speaker->wait_until_quiet(10s));
    // Only the last say() must reach the engine last; every earlier call was cancelled or became
    // out of date.
    EXPECT_EQ(s.rendered().back(), "One hundred");
}

TEST(ThreadedSpeaker, ANewCallStopsOneThatIsOutOfDate) {
    Speaking s;
    s.speaker->say_all({"One hundred and forty, and a long call to go with it", "Never heard"});
    // After 60 samples the first call is under way and the second is still waiting.
    ASSERT_TRUE(s.log->wait_for_samples(60));
    s.speaker->say("Sixty");
    ASSERT_TRUE(s.speaker->wait_until_quiet(10s));

    const auto heard = runs(*s.log);
    // Exactly two runs: the cut first call and then "Sixty". "Never heard" leaves no run at all.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, s.value_of("One hundred and forty, and a long call to go with it"));
    EXPECT_LT(heard[0].second, 200u);  // cut off well before its 510 samples
    EXPECT_EQ(heard[1], (std::pair<short, size_t>{s.value_of("Sixty"), 50}));
    EXPECT_EQ(s.rendered(), (std::vector<std::string>{"One hundred and forty, and a long call to go with it", "Sixty"}));
    std::lock_guard lock(s.log->mutex);
    // A flush shows that the rest of the cut call still in the output buffer was dropped rather
    // than played out.
    EXPECT_NE(std::find(s.log->events.begin(), s.log->events.end(), "flush"), s.log->events.end());
}

TEST(ThreadedSpeaker, CancelStopsNowAndDropsWhatWaits) {
    Speaking s;
    s.speaker->say_all({"One hundred and forty, and a long call to go with it", "Anna, you require forty"});
    // The first call is under way and the second is waiting when cancel() comes.
    ASSERT_TRUE(s.log->wait_for_samples(60));
    const auto start = Clock::now();
    s.speaker->cancel();
    ASSERT_TRUE(s.speaker->wait_until_quiet(5s));
    EXPECT_LT(Clock::now() - start, 500ms);
    // Read only after quiet, so this is the final count for the cancelled call.
    const size_t at_cancel = s.log->written();
    EXPECT_LT(at_cancel, 200u);
    // The waiting call never reached the engine: cancel() dropped it before the speaker got to it.
    EXPECT_EQ(s.rendered(), (std::vector<std::string>{"One hundred and forty, and a long call to go with it"}));
    {
        std::lock_guard lock(s.log->mutex);
        EXPECT_EQ(s.log->events.back(), "flush");  // the rest in the buffer is not heard either
    }

    // The speaker goes on speaking the next call.
    s.speaker->say("Twenty-six");
    // The speaker must still accept and play a call after a cancel.
    ASSERT_TRUE(s.speaker->wait_until_quiet(5s));
    // Nothing more of the cancelled call was heard, before the next call or after it.
    EXPECT_EQ(runs(*s.log), (std::vector<std::pair<short, size_t>>{
                                {s.value_of("One hundred and forty, and a long call to go with it"), at_cancel},
                                {s.value_of("Twenty-six"), 100}}));
}

TEST(ThreadedSpeaker, VolumeScalesTheVoice) {
    Speaking s;
    // Volume 50 halves each sample. "Sixty" is the first text rendered, so its value is 100, and
    // it is heard as 50.
    s.speaker->set_volume(50);
    EXPECT_EQ(s.speaker->volume(), 50);
    s.speaker->say("Sixty");
    ASSERT_TRUE(s.speaker->wait_until_quiet(5s));
    EXPECT_EQ(runs(*s.log), (std::vector<std::pair<short, size_t>>{{short(s.value_of("Sixty") / 2), 50}}));
    // Volume is clamped to 0..100: 250 is read back as 100, and −3 as 0.
    s.speaker->set_volume(250);
    EXPECT_EQ(s.speaker->volume(), 100);
    s.speaker->set_volume(-3);
    EXPECT_EQ(s.speaker->volume(), 0);
}

TEST(ThreadedSpeaker, VoiceChoice) {
    Speaking s;
    ASSERT_TRUE(s.speaker->wait_until_ready(5s));
    EXPECT_EQ(s.speaker->voices(), (std::vector<Voice>{{"en", "English"}}));
    EXPECT_EQ(s.speaker->voice(), "en");
    // voice() returns the name that was set even though voices() lists only "en"; the shown code
    // does not check the name against that list.
    s.speaker->set_voice("en-us");
    EXPECT_EQ(s.speaker->voice(), "en-us");
}

TEST(ThreadedSpeaker, WithoutVoiceOrOutputEveryCallIsSilent) {
    // Both cases make the engine's start() fail, with no output failure. The reason must come
    // through word for word.
    for (const auto& [start_failure, output_failure, reason] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"No voice: no data", "", "No voice: no data"},
             {"No sound output: Connection refused", "", "No sound output: Connection refused"},
         }) {
        Speaking s(start_failure, output_failure);
        std::atomic<int> told{0};
        // The callback is registered before the check finishes; its count is not checked in this
        // test.
        s.speaker->on_availability_changed([&] { ++told; });
        // Asked before ready, this call must still be dropped once the check fails, not rendered.
        s.speaker->say("Sixty");  // may be asked before the check is done
        ASSERT_TRUE(s.speaker->wait_until_ready(5s));
        EXPECT_FALSE(s.speaker->available());
        EXPECT_EQ(s.speaker->unavailable_reason(), reason);
        s.speaker->say_all({"One hundred", "Anna, you require forty"});
        s.speaker->cancel();
        // With nothing to play, the speaker is quiet at once.
        EXPECT_TRUE(s.speaker->wait_until_quiet(1s));
        EXPECT_TRUE(s.rendered().empty());
        EXPECT_EQ(s.log->written(), 0u);
    }
}

TEST(ThreadedSpeaker, AnOutputThatGoesAwayMakesItUnavailable) {
    // The engine's start() succeeds but open_output fails, so the failure only shows when the
    // first call needs an output.
    Speaking s({}, "No sound output: Connection refused");  // the check passed, the output is gone later
    std::atomic<int> told{0};
    s.speaker->on_availability_changed([&] { ++told; });
    ASSERT_TRUE(s.speaker->wait_until_ready(5s));
    s.speaker->say("Sixty");
    ASSERT_TRUE(s.speaker->wait_until_quiet(5s));
    EXPECT_FALSE(s.speaker->available());
    EXPECT_EQ(s.speaker->unavailable_reason(), "No sound output: Connection refused");
    // Exactly one change, from available to unavailable, so the callback runs once.
    EXPECT_EQ(told, 1);
}

TEST(ThreadedSpeaker, EndsAtOnceInTheMiddleOfACall) {
    Speaking s;
    s.speaker->say("One hundred and forty, and a long call to go with it");
    // After 40 samples the speaker is in the middle of the call.
    ASSERT_TRUE(s.log->wait_for_samples(40));
    const auto start = Clock::now();
    // Destruction must stop the speaker's thread at once; playing out the rest of the call at 1000
    // samples a second would take longer than the limit.
    s.speaker.reset();
    EXPECT_LT(Clock::now() - start, 500ms);
}

}  // namespace
}  // namespace quendel

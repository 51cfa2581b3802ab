#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "speaker.h"
#include "voice_engine.h"

namespace quendel {

// When a speaker begins to ask its engine whether it can speak: as it is made, or at start(), so
// that a program need not load the voice before its window is on the screen.
enum class SpeakerStart { now, later };

// A speaker that renders and plays its calls on a thread of its own, so that no call waits for
// the voice. It starts by asking the engine, in the background, whether it can speak; until the
// answer is in, available() is true and calls wait their turn; if it cannot, available() turns
// false and every call is dropped.
class ThreadedSpeaker : public Speaker {
public:
    ThreadedSpeaker(std::unique_ptr<VoiceEngine> engine, std::string voice, int volume,
                    SpeakerStart start = SpeakerStart::now);
    ~ThreadedSpeaker() override;
    ThreadedSpeaker(const ThreadedSpeaker&) = delete;
    ThreadedSpeaker& operator=(const ThreadedSpeaker&) = delete;

    // Begins the background check, once; a call to say_all() begins it too.
    void start();

    void say_all(const std::vector<std::string>& calls) override;
    void cancel() override;
    bool available() const override;
    std::string unavailable_reason() const override;
    void on_availability_changed(std::function<void()> listener) override;
    void set_volume(int percent) override;
    int volume() const override;
    std::vector<Voice> voices() const override;
    void set_voice(const std::string& id) override;
    std::string voice() const override;

    // For programs that speak and then end, and for tests: wait until the background check is
    // done, or until every call has been heard. False when the time ran out first.
    bool wait_until_ready(std::chrono::milliseconds timeout) const;
    bool wait_until_quiet(std::chrono::milliseconds timeout) const;

private:
    void run();
    void settle(std::string reason);
    bool out_of_date(std::uint64_t generation) const { return generation_.load() != generation; }
    bool play(SoundOutput& output, const std::vector<short>& samples, std::uint64_t generation);

    const std::unique_ptr<VoiceEngine> engine_;
    std::atomic<int> volume_;
    std::atomic<std::uint64_t> generation_{0};  // grows with every say and cancel: older calls are out of date

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<std::string> waiting_;
    bool checked_ = false;
    bool busy_ = false;  // a call is being rendered or played
    bool stopping_ = false;
    std::string reason_;
    std::string voice_;
    std::vector<Voice> voices_;
    std::function<void()> listener_;

    std::once_flag started_;
    std::thread worker_;  // last: it starts once everything above is in place
};

}  // namespace quendel

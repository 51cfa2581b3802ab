/*
 * Runs one worker thread that asks the engine whether it can speak, stores the voices and the
 * answer through settle(), then takes calls one at a time from waiting_, renders them and plays
 * them in 20 ms pieces. Caller threads touch only the fields under mutex_ and the two atomics, and
 * wake the worker through changed_. generation_ is raised by say_all(), cancel() and the
 * destructor. The worker, render's stop callback and play() compare the generation they took with
 * the current one, and give up on stale work. The sound stream is opened on the first played call,
 * kept while calls follow, and then drained or flushed and released once the queue runs empty.
 */
#include "threaded_speaker.h"

#include <algorithm>

namespace quendel {

namespace {
// Samples are handed to the sound server in short pieces, so that a newer call or a cancel is
// noticed between two of them.
constexpr int kPieceMilliseconds = 20;
}  // namespace

// The volume is clamped here as in set_volume(): 150 becomes 100 and -5 becomes 0.
ThreadedSpeaker::ThreadedSpeaker(std::unique_ptr<VoiceEngine> engine, std::string voice, int volume,
                                 SpeakerStart start)
    : engine_(std::move(engine)), volume_(std::clamp(volume, 0, 100)), voice_(std::move(voice)) {
    // The parameter `start` hides the member function, so the call needs `this->`.
    if (start == SpeakerStart::now) this->start();
}

void ThreadedSpeaker::start() {
    // call_once makes repeated calls, from here or from every say_all(), launch one thread.
    std::call_once(started_, [this] { worker_ = std::thread([this] { run(); }); });
}

ThreadedSpeaker::~ThreadedSpeaker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker's wait predicate cannot miss it; clearing the queue
        // keeps the worker from taking another call.
        stopping_ = true;
        waiting_.clear();
    }
    // Makes any render or play in progress stop at its next check.
    ++generation_;
    changed_.notify_all();
    // Not joinable when the speaker was made with SpeakerStart::later and neither start() nor
    // say_all() ran.
    if (worker_.joinable()) worker_.join();
}

void ThreadedSpeaker::say_all(const std::vector<std::string>& calls) {
    start();
    {
        std::lock_guard lock(mutex_);
        // Before the check is done (checked_ false), calls are queued even if it later fails;
        // settle() then drops them.
        if (checked_ && !reason_.empty()) return;
        // assign replaces whatever still waited, so older calls are dropped rather than appended
        // to.
        waiting_.assign(calls.begin(), calls.end());
        // Raised inside the lock, so the generation the worker copies with a call belongs to this
        // queue.
        ++generation_;
    }
    changed_.notify_all();
}

void ThreadedSpeaker::cancel() {
    {
        std::lock_guard lock(mutex_);
        waiting_.clear();
        ++generation_;
    }
    changed_.notify_all();
}

bool ThreadedSpeaker::available() const {
    std::lock_guard lock(mutex_);
    return reason_.empty();
}

std::string ThreadedSpeaker::unavailable_reason() const {
    std::lock_guard lock(mutex_);
    return reason_;
}

void ThreadedSpeaker::on_availability_changed(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// The atomic needs no lock; play() reads it once per piece, so a change is heard within about 20
// ms.
void ThreadedSpeaker::set_volume(int percent) { volume_ = std::clamp(percent, 0, 100); }

int ThreadedSpeaker::volume() const { return volume_; }

std::vector<Voice> ThreadedSpeaker::voices() const {
    std::lock_guard lock(mutex_);
    return voices_;
}

void ThreadedSpeaker::set_voice(const std::string& id) {
    std::lock_guard lock(mutex_);
    voice_ = id;
}

std::string ThreadedSpeaker::voice() const {
    std::lock_guard lock(mutex_);
    return voice_;
}

bool ThreadedSpeaker::wait_until_ready(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // wait_for with a predicate returns the predicate's value, so false means the time ran out.
    return changed_.wait_for(lock, timeout, [this] { return checked_; });
}

bool ThreadedSpeaker::wait_until_quiet(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // busy_ is cleared only after the stream was drained, so true means the last call was heard
    // out.
    return changed_.wait_for(lock, timeout, [this] { return checked_ && waiting_.empty() && !busy_; });
}

// Marks the check as done, drops queued calls when there is a reason, and wakes waiters. The
// listener is copied under the lock and called outside it, and only when the text differs. Each
// successful open_output() settles with "", which fires nothing while already available.
void ThreadedSpeaker::settle(std::string reason) {
    std::function<void()> listener;
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        changed = reason != reason_;
        reason_ = std::move(reason);
        checked_ = true;
        if (!reason_.empty()) waiting_.clear();
        listener = listener_;
    }
    changed_.notify_all();
    if (changed && listener) listener();
}

void ThreadedSpeaker::run() {
    std::string reason = engine_->start();
    if (reason.empty()) {
        std::vector<Voice> voices = engine_->voices();
        // The voices are stored before settle(), so a listener it calls already sees them.
        std::lock_guard lock(mutex_);
        voices_ = std::move(voices);
    }
    settle(std::move(reason));
    std::unique_ptr<SoundOutput> output;
    // Starts equal to generation_'s initial 0.
    std::uint64_t last_generation = 0;
    for (;;) {
        std::string text;
        std::string voice;
        std::uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            if (output && (waiting_.empty() || stopping_)) {
                // Nothing follows: let the last call be heard to its end, then let the stream go.
                lock.unlock();
                // A newer generation means a cancel came after the last call, so its rest is
                // dropped instead of waited for.
                if (out_of_date(last_generation)) {
                    output->flush();
                } else {
                    output->drain();
                }
                output.reset();
                lock.lock();
            }
            // Reached before every wait, also after skipped or failed calls, so wait_until_quiet()
            // sees the worker idle.
            busy_ = false;
            changed_.notify_all();
            changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) break;
            text = std::move(waiting_.front());
            waiting_.pop_front();
            // The voice and generation are copied with the text, so set_voice() in the middle of a
            // call applies from the next one.
            voice = voice_;
            generation = generation_;
            busy_ = true;
        }
        // The tail of an older call that was replaced is not heard.
        if (output && generation != last_generation) output->flush();
        last_generation = generation;

        // The stop callback lets a cancel or newer say cut rendering short.
        const std::vector<short> samples = engine_->render(text, voice, [&] { return out_of_date(generation); });
        // Partial samples of a stale call are thrown away; continue goes back to the loop top,
        // which may drain and release the stream.
        if (samples.empty() || out_of_date(generation)) continue;
        if (!output) {
            std::string error;
            // Opened only when there is sound to play, so an idle speaker holds no stream.
            output = engine_->open_output(error);
            // An empty error marks speech available again after an earlier loss.
            settle(error);  // the sound output may have come or gone since the last call
            if (!output) continue;
        }
        // On failure the next call tries open_output() again.
        if (!play(*output, samples, generation)) {
            output.reset();
            settle("No sound output: it went away while speaking");
        }
    }
}

// False when the output went away.
bool ThreadedSpeaker::play(SoundOutput& output, const std::vector<short>& samples, std::uint64_t generation) {
    // At 22050 Hz a piece is 22050 * 20 / 1000 = 441 samples; max keeps it at least 1 for very low
    // rates.
    const size_t piece = std::max<size_t>(1, static_cast<size_t>(engine_->sample_rate()) * kPieceMilliseconds / 1000);
    std::vector<short> scaled(piece);
    for (size_t at = 0; at < samples.size(); at += piece) {
        if (out_of_date(generation)) {
            output.flush();
            // True: the output still works; only this call was dropped.
            return true;
        }
        // The last piece may be shorter: 1000 samples give pieces of 441, 441 and 118.
        const size_t count = std::min(piece, samples.size() - at);
        const int volume = volume_;
        // int arithmetic: 20000 at 50% gives 10000; 32767 * 100 fits in an int before the
        // division.
        for (size_t i = 0; i < count; ++i) scaled[i] = static_cast<short>(samples[at + i] * volume / 100);
        if (!output.write(scaled.data(), count)) return false;
    }
    return true;
}

}  // namespace quendel

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "voice_engine.h"

namespace quendel {

// What the fake output was given, shared between the speaker's thread and the test.
struct OutputLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<short> samples;  // everything written, in order
    std::vector<std::string> events;  // "write", "flush", "drain"
    bool blocked = false;  // writes wait while true (a sound server that holds on)

    void record(const std::string& event) {
        std::lock_guard lock(mutex);
        events.push_back(event);
        changed.notify_all();
    }
    size_t written() {
        std::lock_guard lock(mutex);
        return samples.size();
    }
    void block(bool on) {
        std::lock_guard lock(mutex);
        blocked = on;
        changed.notify_all();
    }
    // Waits until at least `count` samples have been written.
    bool wait_for_samples(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return samples.size() >= count; });
    }
};

// A voice engine for tests: each call renders as a steady value of its own (the first call
// rendered 1, the next 2, ...) lasting 10 ms per character, and plays at a real-time pace into an
// OutputLog at 1000 samples a second.
class FakeVoiceEngine final : public VoiceEngine {
public:
    static constexpr int kRate = 1000;

    explicit FakeVoiceEngine(std::shared_ptr<OutputLog> log, std::string start_failure = {},
                             std::string output_failure = {})
        : log_(std::move(log)), start_failure_(std::move(start_failure)), output_failure_(std::move(output_failure)) {}

    std::shared_ptr<std::map<std::string, short>> values = std::make_shared<std::map<std::string, short>>();
    std::shared_ptr<std::vector<std::string>> rendered = std::make_shared<std::vector<std::string>>();

    std::shared_ptr<std::atomic<int>> starts = std::make_shared<std::atomic<int>>(0);

    std::string start() override {
        ++*starts;
        return start_failure_;
    }
    std::vector<Voice> voices() override { return {{"en", "English"}}; }
    int sample_rate() override { return kRate; }
    std::vector<short> render(const std::string& text, const std::string&, const std::function<bool()>&) override {
        std::lock_guard lock(log_->mutex);
        rendered->push_back(text);
        auto [it, added] = values->emplace(text, static_cast<short>(values->size() + 1) * 100);
        return std::vector<short>(text.size() * 10, it->second);
    }
    std::unique_ptr<SoundOutput> open_output(std::string& error) override {
        if (!output_failure_.empty()) {
            error = output_failure_;
            return nullptr;
        }
        return std::make_unique<Output>(log_);
    }

private:
    class Output final : public SoundOutput {
    public:
        explicit Output(std::shared_ptr<OutputLog> log) : log_(std::move(log)) {}
        bool write(const short* samples, std::size_t count) override {
            {
                std::unique_lock lock(log_->mutex);
                log_->changed.wait(lock, [&] { return !log_->blocked; });
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(count * 1000 / kRate));
            std::lock_guard lock(log_->mutex);
            log_->samples.insert(log_->samples.end(), samples, samples + count);
            log_->events.push_back("write");
            log_->changed.notify_all();
            return true;
        }
        void flush() override { log_->record("flush"); }
        void drain() override { log_->record("drain"); }

    private:
        std::shared_ptr<OutputLog> log_;
    };

    std::shared_ptr<OutputLog> log_;
    std::string start_failure_;
    std::string output_failure_;
};

}  // namespace quendel

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "speaker.h"

namespace quendel {

// A speaker for tests: it keeps a log of what it was asked, and holds the calls it "speaks" until
// the test lets the voice finish one, so a test can check what is heard, in what order, and that
// nothing waits for the voice.
class RecordingSpeaker final : public Speaker {
public:
    // Every request in order: "say: Sixty", "cancel".
    const std::vector<std::string>& log() const { return log_; }
    // The calls asked for, in order, whether heard to the end or not.
    std::vector<std::string> said() const {
        std::vector<std::string> texts;
        for (const std::string& entry : log_) {
            if (entry.rfind("say: ", 0) == 0) texts.push_back(entry.substr(5));
        }
        return texts;
    }
    // The calls heard to their end, in order.
    const std::vector<std::string>& heard() const { return heard_; }
    // What is speaking (the first) and what waits after it.
    const std::deque<std::string>& pending() const { return pending_; }
    bool speaking() const { return !pending_.empty(); }
    // The voice finishes the call it is speaking.
    void finish_one() {
        if (pending_.empty()) return;
        heard_.push_back(pending_.front());
        pending_.pop_front();
    }
    void finish_all() {
        while (speaking()) finish_one();
    }
    void clear_log() { log_.clear(); }

    // As the real speaker without sound: available() false and every call a no-op.
    void make_unavailable(const std::string& reason) {
        reason_ = reason;
        pending_.clear();
        if (listener_) listener_();
    }

    void say_all(const std::vector<std::string>& calls) override {
        if (!reason_.empty()) return;
        for (const std::string& call : calls) log_.push_back("say: " + call);
        pending_.assign(calls.begin(), calls.end());  // what was still speaking is out of date
    }
    void cancel() override {
        if (!reason_.empty()) return;
        log_.push_back("cancel");
        pending_.clear();
    }
    bool available() const override { return reason_.empty(); }
    std::string unavailable_reason() const override { return reason_; }
    void on_availability_changed(std::function<void()> listener) override { listener_ = std::move(listener); }
    void set_volume(int percent) override { volume_ = percent; }
    int volume() const override { return volume_; }
    std::vector<Voice> voices() const override { return voices_; }
    // A voice of another language in the speech data ("gmw/de").
    void add_voice(const Voice& voice) { voices_.push_back(voice); }
    void set_voice(const std::string& id) override { voice_ = id; }
    std::string voice() const override { return voice_; }

private:
    std::vector<std::string> log_;
    std::vector<std::string> heard_;
    std::deque<std::string> pending_;
    std::string reason_;
    std::function<void()> listener_;
    std::vector<Voice> voices_{{"en", "English"}, {"en-us", "English (America)"}};
    int volume_ = 100;
    std::string voice_ = "en";
};

}  // namespace quendel

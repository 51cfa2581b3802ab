#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quendel {

// A voice the speaker can use: `id` is what set_voice() takes, `name` what a menu shows.
struct Voice {
    std::string id;
    std::string name;

    bool operator==(const Voice&) const = default;
};

// The language of a voice by its id: "gmw/en-US" -> "en", "gmw/de" -> "de".
inline std::string voice_language(const std::string& id) {
    const std::string file = id.substr(id.rfind('/') + 1);
    return file.substr(0, file.find('-'));
}

// Where the caller's words go. Every call returns at once: speech happens elsewhere, so a dart
// or a window never waits for the voice. When no voice or no sound output is there, available()
// says so and every call is a silent no-op.
class Speaker {
public:
    virtual ~Speaker() = default;

    // Speaks the calls in order, as soon as it can. Whatever is still speaking or waiting from
    // before is out of date: it stops at once.
    virtual void say_all(const std::vector<std::string>& calls) = 0;
    void say(const std::string& text) { say_all({text}); }
    // Stops what is speaking and drops what waits (an undo took back what it called).
    virtual void cancel() = 0;

    virtual bool available() const = 0;
    // Why there is no speech ("No sound output: ..."); empty while available.
    virtual std::string unavailable_reason() const = 0;
    // Called, on any thread, when available() or the reason changes (the speaker finds out in
    // the background whether it can speak). Windows pass it on to their own thread.
    virtual void on_availability_changed(std::function<void()> listener) = 0;

    // 0..100 percent; takes effect at once, even in the middle of a call.
    virtual void set_volume(int percent) = 0;
    virtual int volume() const = 0;

    // The voices on offer (may be empty until the speaker is ready) and the one chosen.
    virtual std::vector<Voice> voices() const = 0;
    virtual void set_voice(const std::string& id) = 0;
    virtual std::string voice() const = 0;
};

}  // namespace quendel

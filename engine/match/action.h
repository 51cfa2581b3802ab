#pragma once

#include <string>

#include "dart.h"

namespace quendel {

// One thing the players did that the history can take back: a dart or a change of turn.
struct Action {
    enum class Kind { Dart, PlayerChange };
    Kind kind = Kind::Dart;
    Dart dart;  // for Kind::Dart

    static Action throw_of(const Dart& d) { return {Kind::Dart, d}; }
    static Action player_change() { return {Kind::PlayerChange, {}}; }

    // "Treble 20", "Miss", "Player Change", for tests' and logs' messages; the windows word the
    // step themselves (ui/common/match_words.h).
    std::string name() const { return kind == Kind::Dart ? dart.name() : "Player Change"; }

    bool operator==(const Action&) const = default;
};

}  // namespace quendel

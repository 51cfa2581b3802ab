#pragma once

#include <string>

#include "dart.h"
#include "visit_total.h"

namespace quendel {

// One thing the players did that the history can take back: a dart, a whole visit entered as
// its total, or a change of turn.
struct Action {
    enum class Kind { Dart, PlayerChange, Total };
    Kind kind = Kind::Dart;
    Dart dart;          // for Kind::Dart
    VisitTotal total;   // for Kind::Total

    static Action throw_of(const Dart& d) { return {Kind::Dart, d, {}}; }
    static Action player_change() { return {Kind::PlayerChange, {}, {}}; }
    static Action visit_of(const VisitTotal& t) { return {Kind::Total, {}, t}; }

    // "Treble 20", "Miss", "Player Change", "Total 100", for tests' and logs' messages; the
    // windows word the step themselves (ui/common/match_words.h).
    std::string name() const {
        switch (kind) {
            case Kind::Dart: return dart.name();
            case Kind::PlayerChange: return "Player Change";
            case Kind::Total: return "Total " + std::to_string(total.points);
        }
        return {};
    }
    // A dart or a visit: something thrown at the board.
    bool is_throw() const { return kind != Kind::PlayerChange; }

    bool operator==(const Action&) const = default;
};

}  // namespace quendel

#pragma once

#include <string>

namespace quendel {

// The game being played; None until the first game is started.
enum class GameType { None, Cricket, Game301, Game501 };

inline bool is_countdown_game(GameType game) { return game == GameType::Game301 || game == GameType::Game501; }

// The game's word in the saved game's text: "CRICKET", "301", "501"; empty for None. The
// windows word the game themselves (ui/common/match_words.h).
inline std::string game_name(GameType game) {
    switch (game) {
        case GameType::Cricket: return "CRICKET";
        case GameType::Game301: return "301";
        case GameType::Game501: return "501";
        case GameType::None: break;
    }
    return {};
}

// Every team's score when the game starts: Cricket counts up from 0, 301 and 501 down.
inline int start_score(GameType game) {
    switch (game) {
        case GameType::Game301: return 301;
        case GameType::Game501: return 501;
        default: return 0;
    }
}

}  // namespace quendel

#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "main_window/saved_game_file.h"
#include "main_window/saved_game_writer.h"
#include "match.h"
#include "saved_game.h"

class Notifier;
class QWidget;

// Keeps the game in progress in a file after every action, so that closing the window, a crash
// or a flat battery loses nothing, and brings a saved game back on the players' word.
class GameKeeper : public QObject {
    Q_OBJECT
public:
    // window: where its messages stand; it owns the keeper.
    GameKeeper(quendel::Match& match, SavedGameFile file, Notifier& notifier, QWidget* window);

    // Writes the game on the board with the setup choice, off the board's thread. A game with
    // nothing done in it yet is not written, so the saved game stays offered until the new
    // game's first action. When the file cannot be written play goes on; the players are told
    // once, until it works again.
    void save(const quendel::SetupChoice& setup);
    // Waits for the writes asked for so far and takes in how they went.
    void flush();
    // A new game is on the board.
    void new_game_started();
    // Brings the saved game into the match, or says that it could not be read (nullopt).
    std::optional<quendel::SetupChoice> resume();

    // An unfinished game is saved that is not the one on the board.
    bool can_resume() const { return offered_.has_value(); }
    // That game as it stands, while there is one.
    const std::optional<quendel::MatchState>& offered_game() const { return offered_; }

signals:
    // Whenever the offer changes: a game can be resumed or not, or another one.
    void can_resume_changed(bool can_resume);

private:
    std::optional<quendel::MatchState> unfinished_game_in_file();
    // The unfinished game in the file, read into `into` (left as it was when there is none).
    std::optional<quendel::SetupChoice> read_unfinished_game(quendel::Match& into);
    void written(bool ok, const QString& error);
    void set_offer(std::optional<quendel::MatchState> offered);

    quendel::Match& match_;
    SavedGameFile file_;
    SavedGameWriter writer_;
    Notifier& notifier_;
    QWidget* window_;
    bool board_game_in_file_ = false;
    bool failure_told_ = false;
    std::optional<quendel::MatchState> offered_;
};

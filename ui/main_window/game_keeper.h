#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "main_window/saved_game_file.h"
#include "main_window/saved_game_writer.h"
#include "match/saved_journal.h"
#include "match/saved_match.h"

class MatchSession;
class Notifier;
class QWidget;

// Keeps the match in progress in a file after every action, so that closing the window, a crash
// or a flat battery loses nothing, and reads a saved match back on the players' word (one of
// today's format, or a game saved by the releases before it).
class GameKeeper : public QObject {
    Q_OBJECT
public:
    // window: where its messages stand; it owns the keeper.
    GameKeeper(const MatchSession& session, SavedGameFile file, Notifier& notifier, QWidget* window);

    // Writes the match on the board with the setup choice, off the board's thread: after every
    // action, as a line added to the file, and now and then whole (see SavedMatchJournal). A match with
    // nothing done in it yet is not written, so the saved game stays offered until the new
    // game's first action. When a line cannot be added the whole match is written at once; when
    // the file cannot be written play goes on; the players are told once, until it works again.
    void save(const quendel::SetupChoice& setup);
    // Waits for the writes asked for so far and takes in how they went.
    void flush();
    // A new game is on the board.
    void new_game_started();
    // The saved match, for the session to take over, or says that it could not be read (nullopt).
    std::optional<quendel::SavedMatch> resume();

    // An unfinished game is saved that is not the one on the board.
    bool can_resume() const { return offered_.has_value(); }
    // That game as it stands, while there is one.
    const std::optional<quendel::MatchState>& offered_game() const { return offered_; }

signals:
    // Whenever the offer changes: a game can be resumed or not, or another one.
    void can_resume_changed(bool can_resume);

private:
    std::optional<quendel::MatchState> unfinished_game_in_file();
    // The unfinished match in the file, if there is one.
    std::optional<quendel::SavedMatch> read_unfinished_game();
    void written(bool ok, bool whole, const QString& error);
    void set_offer(std::optional<quendel::MatchState> offered);

    const MatchSession& session_;
    SavedGameFile file_;
    SavedGameWriter writer_;
    quendel::SavedMatchJournal journal_;
    Notifier& notifier_;
    QWidget* window_;
    bool board_game_in_file_ = false;
    bool failure_told_ = false;
    quendel::SetupChoice setup_{};  // as last saved
    std::optional<quendel::MatchState> offered_;
};

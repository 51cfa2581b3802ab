#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "match/saved_journal.h"
#include "match/saved_match.h"
#include "saved_game/saved_game_file.h"
#include "saved_game/saved_game_writer.h"

// Keeps the match in progress in a file after every step, so that closing the window, a crash
// or a flat battery loses nothing, and reads a saved match back on the players' word (one of
// today's format, or a game saved by the releases before it). It follows the match it is
// given: the program calls `save` at the end of every step, before anything of it is shown.
// An unfinished game in the file, as far as the offer to resume it tells of it.
struct ResumeOffer {
    quendel::MatchState leg;  // the leg in progress
    quendel::MatchSettings settings;

    bool operator==(const ResumeOffer&) const = default;
};

class SavedGameKeeper : public QObject {
    Q_OBJECT
public:
    // The match at the board (null before the first) and its key to the records.
    struct Source {
        std::function<const quendel::MatchPlay*()> play;
        std::function<std::string()> key;
    };

    SavedGameKeeper(SavedGameFile file, Source source, QObject* parent = nullptr);

    // What the setup panels have chosen, kept with the match at its next save.
    void set_setup(const quendel::SetupChoice& setup) { setup_ = setup; }
    // A new or resumed match is at the board: it goes into the file whole first.
    void match_started() { journal_.write_whole_next(); }
    // Writes the match at the board, off the board's thread: as a line added to the file, and
    // now and then whole (see SavedMatchJournal). A match with nothing done in it yet is not
    // written, so the saved game stays offered until the new game's first action. When a line
    // cannot be added the whole match is written at once; when the file cannot be written play
    // goes on, and `cannot_save` tells it once, until it works again.
    void save();
    // Waits for the writes asked for so far and takes in how they went.
    void flush();
    // A new game is on the board.
    void new_game_started();
    // The saved match, for the session to take over; nullopt when it could not be read.
    std::optional<quendel::SavedMatch> resume();

    // An unfinished game is saved that is not the one on the board.
    bool can_resume() const { return offered_.has_value(); }
    // That game as it stands, while there is one.
    const std::optional<ResumeOffer>& offered_game() const { return offered_; }

signals:
    // Whenever the offer changes: a game can be resumed or not, or another one.
    void can_resume_changed(bool can_resume);
    // The file could not be written (error says why); play goes on.
    void cannot_save(const QString& error);

private:
    std::optional<ResumeOffer> unfinished_game_in_file();
    // The unfinished match in the file, if there is one.
    std::optional<quendel::SavedMatch> read_unfinished_game();
    void written(bool ok, bool whole, const QString& error);
    void set_offer(std::optional<ResumeOffer> offered);

    SavedGameFile file_;
    SavedGameWriter writer_;
    Source source_;
    quendel::SavedMatchJournal journal_;
    bool board_game_in_file_ = false;
    bool failure_told_ = false;
    quendel::SetupChoice setup_{};
    std::optional<ResumeOffer> offered_;
};

/*
 * Saves the match at the board after each action, whole or as an appended line as the journal
 * decides, and reads the file back to offer an unfinished game that is not the board's. Results
 * come back through written, which forces a whole write next after any failure.
 * board_game_in_file_ marks that the file holds the board's game, which withdraws the offer.
 */
#include "saved_game/saved_game_keeper.h"

#include <QCoreApplication>

SavedGameKeeper::SavedGameKeeper(SavedGameFile file, Source source, QObject* parent)
    : QObject(parent), file_(file), writer_(file), source_(std::move(source)) {
    // Read at construction, so a game left from an earlier run is offered before anything is
    // saved.
    offered_ = unfinished_game_in_file();
    connect(&writer_, &SavedGameWriter::written, this, &SavedGameKeeper::written);
}

void SavedGameKeeper::save() {
    const quendel::MatchPlay* play = source_.play();
    if (!play || play->log().empty()) return;
    quendel::SavedMatchWrite next = journal_.after_action(*play, setup_, source_.key());
    if (next.whole) {
        writer_.write(std::move(next.text));
    } else {
        writer_.append(std::move(next.text));
    }
    // From here the file holds the board's game, which must not be offered for resuming.
    board_game_in_file_ = true;
    set_offer(std::nullopt);
}

void SavedGameKeeper::written(bool ok, bool whole, const QString& error) {
    if (ok) {
        failure_told_ = false;
        return;
    }
    journal_.write_whole_next();  // the file lacks what the next line would follow
    // A line that did not go in (the file was removed, say): the whole match goes in its place.
    if (!whole) return save();
    if (!failure_told_) {
        failure_told_ = true;
        emit cannot_save(error);
    }
}

void SavedGameKeeper::flush() {
    // Twice: a line that failed asks for the whole match, which is waited for too.
    for (int round = 0; round < 2; ++round) {
        writer_.flush();
        // Delivers the queued written signals, so a failed line's whole retry is asked for in the
        // first round and waited for in the second.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void SavedGameKeeper::new_game_started() {
    board_game_in_file_ = false;
    journal_.write_whole_next();
    set_offer(unfinished_game_in_file());
}

std::optional<quendel::SavedMatch> SavedGameKeeper::read_unfinished_game() {
    flush();
    const std::optional<std::string> text = file_.read();
    if (!text) return std::nullopt;
    std::optional<quendel::SavedMatch> saved = quendel::read_saved_match(*text);
    // A won match is finished, so there is nothing to resume.
    if (!saved || saved->match.won()) return std::nullopt;
    return saved;
}

std::optional<quendel::SavedMatch> SavedGameKeeper::resume() {
    std::optional<quendel::SavedMatch> saved = read_unfinished_game();
    if (!saved) {
        set_offer(std::nullopt);
        return std::nullopt;
    }
    board_game_in_file_ = true;
    set_offer(std::nullopt);
    return saved;
}

std::optional<ResumeOffer> SavedGameKeeper::unfinished_game_in_file() {
    if (board_game_in_file_) return std::nullopt;
    const std::optional<quendel::SavedMatch> looked_at = read_unfinished_game();
    if (!looked_at) return std::nullopt;
    return ResumeOffer{looked_at->match.leg(), looked_at->match.settings()};
}

void SavedGameKeeper::set_offer(std::optional<ResumeOffer> offered) {
    // The signal fires only on a real change.
    if (offered == offered_) return;
    offered_ = std::move(offered);
    emit can_resume_changed(can_resume());
}

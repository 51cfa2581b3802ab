/*
 * Saves the match on the board after each action through a writer, and offers an unfinished game
 * from the file while it is not the one on the board. `save` asks the journal whether the next
 * write is a line to append or the whole match. `written` takes each write's result: a failed
 * append turns into a whole write by calling `save` again with the setup kept in `setup_`.
 * `board_game_in_file_` decides whether the file is worth reading for an offer, and `set_offer`
 * signals only real changes.
 */
#include "main_window/game_keeper.h"

#include <QCoreApplication>
#include <QWidget>

#include "common/notifier.h"
#include "match_session.h"

GameKeeper::GameKeeper(const MatchSession& session, SavedGameFile file, Notifier& notifier, QWidget* window)
    : QObject(window), session_(session), file_(file), writer_(file), notifier_(notifier), window_(window) {
    // Set directly rather than through `set_offer`, so no signal goes out while the window is
    // still being built.
    offered_ = unfinished_game_in_file();
    connect(&writer_, &SavedGameWriter::written, this, &GameKeeper::written);
    // A match new to the file is written whole first.
    connect(&session_, &MatchSession::match_started, this, [this] { journal_.write_whole_next(); });
}

void GameKeeper::save(const quendel::SetupChoice& setup) {
    const quendel::MatchPlay* play = session_.play();
    // With no play or an empty log nothing is written, so the saved game stays offered.
    if (!play || play->log().empty()) return;
    // Kept so that `written` can write the whole match again after a failed append.
    setup_ = setup;
    quendel::SavedMatchWrite next = journal_.after_action(*play, setup, session_.match_key());
    if (next.whole) {
        writer_.write(std::move(next.text));
    } else {
        writer_.append(std::move(next.text));
    }
    // From here on the file holds the board's own game, so there is nothing else to offer.
    board_game_in_file_ = true;
    set_offer(std::nullopt);
}

void GameKeeper::written(bool ok, bool whole, const QString& error) {
    if (ok) {
        failure_told_ = false;
        return;
    }
    journal_.write_whole_next();  // the file lacks what the next line would follow
    // A line that did not go in (the file was removed, say): the whole match goes in its place.
    if (!whole) return save(setup_);
    // Only a failed whole write reaches here; the first one is told, and any later success clears
    // the flag.
    if (!failure_told_) {
        failure_told_ = true;
        notifier_.inform(window_, QString("The game cannot be saved (%1).\nPlay goes on.").arg(error));
    }
}

void GameKeeper::flush() {
    // Twice: a line that failed asks for the whole match, which is waited for too.
    for (int round = 0; round < 2; ++round) {
        writer_.flush();
        // Delivers the queued `written` calls to this object, so their outcome is taken in before
        // the next round or before returning.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void GameKeeper::new_game_started() {
    board_game_in_file_ = false;
    journal_.write_whole_next();
    set_offer(unfinished_game_in_file());
}

std::optional<quendel::SavedMatch> GameKeeper::read_unfinished_game() {
    // The file must hold every write asked for before it is read.
    flush();
    const std::optional<std::string> text = file_.read();
    if (!text) return std::nullopt;
    std::optional<quendel::SavedMatch> saved = quendel::read_saved_match(*text);
    // An unreadable file and a won match are both treated as no saved game.
    if (!saved || saved->match.won()) return std::nullopt;
    return saved;
}

std::optional<quendel::SavedMatch> GameKeeper::resume() {
    std::optional<quendel::SavedMatch> saved = read_unfinished_game();
    if (!saved) {
        set_offer(std::nullopt);
        notifier_.inform(window_, "The saved game could not be read.");
        return std::nullopt;
    }
    board_game_in_file_ = true;
    set_offer(std::nullopt);
    return saved;
}

std::optional<quendel::MatchState> GameKeeper::unfinished_game_in_file() {
    if (board_game_in_file_) return std::nullopt;
    const std::optional<quendel::SavedMatch> looked_at = read_unfinished_game();
    if (!looked_at) return std::nullopt;
    return looked_at->match.leg();
}

void GameKeeper::set_offer(std::optional<quendel::MatchState> offered) {
    // An equal offer emits nothing.
    if (offered == offered_) return;
    offered_ = std::move(offered);
    emit can_resume_changed(can_resume());
}

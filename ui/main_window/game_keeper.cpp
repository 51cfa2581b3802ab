#include "main_window/game_keeper.h"

#include <QCoreApplication>
#include <QWidget>

#include "common/notifier.h"

GameKeeper::GameKeeper(quendel::Match& match, SavedGameFile file, Notifier& notifier, QWidget* window)
    : QObject(window), match_(match), file_(file), writer_(file), notifier_(notifier), window_(window) {
    offered_ = unfinished_game_in_file();
    connect(&writer_, &SavedGameWriter::written, this, &GameKeeper::written);
}

void GameKeeper::save(const quendel::SetupChoice& setup) {
    if (!match_.state().game_on) return;
    if (match_.history().empty() && match_.undone().empty()) return;
    writer_.write(quendel::write_saved_game(match_, setup));
    board_game_in_file_ = true;
    set_offer(std::nullopt);
}

void GameKeeper::written(bool ok, const QString& error) {
    if (ok) {
        failure_told_ = false;
    } else if (!failure_told_) {
        failure_told_ = true;
        notifier_.inform(window_, QString("The game cannot be saved (%1).\nPlay goes on.").arg(error));
    }
}

void GameKeeper::flush() {
    writer_.flush();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void GameKeeper::new_game_started() {
    board_game_in_file_ = false;
    set_offer(unfinished_game_in_file());
}

std::optional<quendel::SetupChoice> GameKeeper::read_unfinished_game(quendel::Match& into) {
    flush();
    const std::optional<std::string> text = file_.read();
    if (!text) return std::nullopt;
    quendel::QuietScreen none;
    quendel::Match saved(none);
    const std::optional<quendel::SetupChoice> setup = quendel::read_saved_game(*text, saved);
    if (!setup || saved.state().game_done) return std::nullopt;
    into.adopt(saved);
    return setup;
}

std::optional<quendel::SetupChoice> GameKeeper::resume() {
    const std::optional<quendel::SetupChoice> setup = read_unfinished_game(match_);
    if (!setup) {
        set_offer(std::nullopt);
        notifier_.inform(window_, "The saved game could not be read.");
        return std::nullopt;
    }
    board_game_in_file_ = true;
    set_offer(std::nullopt);
    return setup;
}

std::optional<quendel::MatchState> GameKeeper::unfinished_game_in_file() {
    if (board_game_in_file_) return std::nullopt;
    quendel::QuietScreen none;
    quendel::Match looked_at(none);
    if (!read_unfinished_game(looked_at)) return std::nullopt;
    return looked_at.state();
}

void GameKeeper::set_offer(std::optional<quendel::MatchState> offered) {
    if (offered == offered_) return;
    offered_ = std::move(offered);
    emit can_resume_changed(can_resume());
}

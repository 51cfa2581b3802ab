#include "scoreboard_window/scoreboard_window_keeper.h"

#include <QEvent>
#include <QSettings>

#include "match_session.h"
#include "scoreboard_window/scoreboard_window.h"

namespace {

const QString kGeometryKey = QStringLiteral("scoreboard_window/geometry");
const QString kFullScreenKey = QStringLiteral("scoreboard_window/full_screen");
const QString kOpenKey = QStringLiteral("scoreboard_window/open");

}  // namespace

ScoreboardWindowKeeper::ScoreboardWindowKeeper(const MatchSession& session) : session_(session) {
    // A bust or a win shows here while its message is still up in the main window.
    connect(&session_, &MatchSession::acted, this, &ScoreboardWindowKeeper::refresh);
}

ScoreboardWindowKeeper::~ScoreboardWindowKeeper() = default;

void ScoreboardWindowKeeper::open() { show_in_front(); }

void ScoreboardWindowKeeper::toggle_full_screen() {
    ScoreboardWindow& window = made();
    if (!window.isVisible()) {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
        show_in_front();
        return;
    }
    window.toggle_full_screen();
}

void ScoreboardWindowKeeper::refresh() {
    if (window_) window_->refresh();
}

void ScoreboardWindowKeeper::show_typing(const QString& typed) {
    typed_ = typed;
    if (window_) window_->show_typing(typed_);
}

void ScoreboardWindowKeeper::restore() {
    if (QSettings().value(kOpenKey, false).toBool()) show_in_front();
}

void ScoreboardWindowKeeper::remember() const {
    if (!window_) return;  // not opened in this run: what was stored still holds
    QSettings settings;
    settings.setValue(kGeometryKey, window_->saveGeometry());
    settings.setValue(kFullScreenKey, window_->isFullScreen());
    settings.setValue(kOpenKey, window_->isVisible());
}

bool ScoreboardWindowKeeper::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Close) remember();
    return false;
}

// The window is made at its first use, where it stood when the program last ended.
ScoreboardWindow& ScoreboardWindowKeeper::made() {
    if (!window_) {
        window_ = std::make_unique<ScoreboardWindow>(session_);
        window_->addActions(commands_);
        window_->show_typing(typed_);
        const QSettings settings;
        window_->restoreGeometry(settings.value(kGeometryKey).toByteArray());
        if (settings.value(kFullScreenKey, false).toBool()) {
            window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
        } else {
            window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
        }
        emit made_window(window_.get());
    }
    return *window_;
}

// Shown without being activated (the window asks for that); one already open is raised over
// the windows in front of it.
void ScoreboardWindowKeeper::show_in_front() {
    ScoreboardWindow& window = made();
    const bool was_open = window.isVisible();
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    if (was_open) window.raise();
}

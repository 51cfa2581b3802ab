#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "saved_game/saved_game_file.h"

// Writes the saved game on a thread of its own, so that a slow disk never holds up the board.
// Writes and lines added happen in the order they were asked for; whatever a newer whole text
// has overtaken before it began is left out, as the newer one holds all of it. Once a write has
// failed, lines are no longer added until a whole text has been written: they would follow a
// file that lacks what came before them.
//
// What is asked is handed to the thread once the event loop has painted what the action
// changed: waking a sleeping thread costs the board's thread a switch into the kernel, which a
// dart would otherwise wait for before its score is on the screen.
class SavedGameWriter : public QObject {
    Q_OBJECT
public:
    explicit SavedGameWriter(SavedGameFile file);
    ~SavedGameWriter() override;  // finishes the writes asked for

    void write(std::string text);
    // Adds a line at the end of what was written.
    void append(std::string line);
    // Returns once every write asked for so far is done; their `written` signals are on their
    // way to the receivers' threads.
    void flush();

signals:
    // After each write or line that was carried out (whole: a write); error says why it failed.
    void written(bool ok, bool whole, const QString& error);

protected:
    void customEvent(QEvent* event) override;

private:
    void ask(std::function<void()> task);
    void hand_over();  // what was asked, to the thread

    SavedGameFile file_;
    QThread thread_;
    QObject* worker_ = nullptr;  // lives on thread_
    std::atomic<unsigned> newest_{0};  // the newest whole text asked for
    bool whole_ = false;               // on thread_: the file holds every write and line so far
    std::vector<std::function<void()>> asked_;  // not yet handed to the thread
    bool hand_over_posted_ = false;
};

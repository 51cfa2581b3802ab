#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <string>

#include "main_window/saved_game_file.h"

// Writes the saved game on a thread of its own, so that a slow disk never holds up the board.
// Writes and lines added happen in the order they were asked for; whatever a newer whole text
// has overtaken before it began is left out, as the newer one holds all of it. Once a write has
// failed, lines are no longer added until a whole text has been written: they would follow a
// file that lacks what came before them.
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

private:
    SavedGameFile file_;
    QThread thread_;
    QObject* worker_ = nullptr;  // lives on thread_
    std::atomic<unsigned> newest_{0};  // the newest whole text asked for
    bool whole_ = false;               // on thread_: the file holds every write and line so far
};

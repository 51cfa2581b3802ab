#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <string>

#include "main_window/saved_game_file.h"

// Writes the saved game on a thread of its own, so that a slow disk never holds up the board.
// Writes happen in the order they were asked for; one that a newer one has overtaken before it
// began is left out, as the newer one holds all of it.
class SavedGameWriter : public QObject {
    Q_OBJECT
public:
    explicit SavedGameWriter(SavedGameFile file);
    ~SavedGameWriter() override;  // finishes the writes asked for

    void write(std::string text);
    // Returns once every write asked for so far is done; their `written` signals are on their
    // way to the receivers' threads.
    void flush();

signals:
    // After each write that was carried out; error says why it failed.
    void written(bool ok, const QString& error);

private:
    SavedGameFile file_;
    QThread thread_;
    QObject* worker_ = nullptr;  // lives on thread_
    std::atomic<unsigned> newest_{0};
};

#pragma once

#include <QString>

#include <optional>
#include <string>

// The file the game in progress is kept in, so that it survives a close, a crash or a flat
// battery. Every write replaces the whole file at once: a crash mid-write leaves the old one.
// Between those, lines are added at its end (a crash mid-line leaves a torn last line, which the
// reader leaves out).
class SavedGameFile {
public:
    explicit SavedGameFile(QString path) : path_(std::move(path)) {}

    // saved-game.txt in the user's data folder for the program.
    static QString standard_path();

    // Writes `text` in place of the file's content; on failure says why in `error`.
    bool write(const std::string& text, QString* error) const;
    // Adds `text` at the end of the file there is, and waits until it is on the disk; on failure
    // (no file, among others) says why in `error`.
    bool append(const std::string& text, QString* error) const;
    // The file's content; nullopt when there is none or it cannot be read (or is far larger
    // than any saved game).
    std::optional<std::string> read() const;

    const QString& path() const { return path_; }

private:
    QString path_;
};

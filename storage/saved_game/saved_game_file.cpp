#include "saved_game/saved_game_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(SavedGameFile)
};

// A whole evening of darts is a few hundred kilobytes.
constexpr qint64 kLargestSavedGame = 16 * 1024 * 1024;

}  // namespace

QString SavedGameFile::standard_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/saved-game.txt";
}

bool SavedGameFile::write(const std::string& text, QString* error) const {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = Tr::tr("the folder %1 cannot be made").arg(folder);
        return false;
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool SavedGameFile::append(const std::string& text, QString* error) const {
    QFile file(path_);
    // Never a file of its own: lines added to nothing would be no saved game.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.flush()) {
        *error = file.errorString();
        return false;
    }
    // As safe as the whole file, which QSaveFile syncs before it takes the old one's place.
    if (::fdatasync(file.handle()) != 0) {
        *error = Tr::tr("the disk did not take the line");
        return false;
    }
    return true;
}

std::optional<std::string> SavedGameFile::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestSavedGame) return std::nullopt;
    const QByteArray bytes = file.read(kLargestSavedGame + 1);
    if (bytes.size() > kLargestSavedGame) return std::nullopt;
    return bytes.toStdString();
}

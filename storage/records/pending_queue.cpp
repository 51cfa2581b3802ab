#include "records/pending_queue.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PendingQueue)
};
}  // namespace

namespace quendel {

namespace {

const QString kSuffix = QStringLiteral(".json");

// A name beside the file that is not taken yet: ".damaged", then ".damaged-2", ...
QString free_name(const QString& stem) {
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name); ++n) name = stem + "-" + QString::number(n);
    return name;
}

}  // namespace

QString PendingQueue::folder_beside(const QString& database_path) {
    return QFileInfo(database_path).absoluteDir().filePath("pending-matches");
}

bool PendingQueue::has_matches(const QString& folder) {
    return !QDir(folder).entryList({"*" + kSuffix}, QDir::Files).isEmpty();
}

// Any id makes a name of the folder's own: everything but letters, digits, '-', '.', '_' and '~'
// is written as %XX.
QString PendingQueue::file_of(const QString& match_id) const {
    return QDir(folder_).filePath(QString::fromLatin1(QUrl::toPercentEncoding(match_id)) + kSuffix);
}

bool PendingQueue::keep(const PendingMatch& pending, QString* error) {
    if (!QDir().mkpath(folder_)) {
        if (error) *error = Tr::tr("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder_));
        return false;
    }
    QSaveFile file(file_of(pending.key.id));
    if (file.open(QIODevice::WriteOnly) && file.write(pending_match_text(pending)) >= 0 && file.commit()) return true;
    if (error) *error = file.errorString();
    return false;
}

void PendingQueue::forget(const QString& match_id) { QFile::remove(file_of(match_id)); }

PendingQueue::Loaded PendingQueue::load() {
    Loaded loaded;
    const QDir dir(folder_);
    for (const QFileInfo& info : dir.entryInfoList({"*" + kSuffix}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        QString why;
        std::optional<PendingMatch> pending;
        if (!file.open(QIODevice::ReadOnly)) {
            why = file.errorString();
        } else {
            pending = pending_match_from_text(file.readAll(), &why);
            file.close();
            // Its name is how it is found again once recorded: one that does not match would stay forever.
            if (pending && file_of(pending->key.id) != info.filePath()) {
                pending.reset();
                why = Tr::tr("its name is not its match's");
            }
        }
        if (pending) {
            loaded.matches.push_back(std::move(*pending));
            continue;
        }
        const QString aside = free_name(info.filePath() + ".damaged");
        const QString kept = QFile::rename(info.filePath(), aside)
                                 ? Tr::tr("The file was kept as %1.").arg(QDir::toNativeSeparators(aside))
                                 : Tr::tr("It could not be moved aside and stays where it is.");
        loaded.messages << Tr::tr("A match waiting to be recorded (%1) cannot be read (%2). %3")
                               .arg(QDir::toNativeSeparators(info.filePath()), why, kept);
    }
    std::stable_sort(loaded.matches.begin(), loaded.matches.end(),
                     [](const PendingMatch& a, const PendingMatch& b) { return a.key.started < b.key.started; });
    return loaded;
}

}  // namespace quendel

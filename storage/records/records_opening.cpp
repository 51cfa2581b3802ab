// Opening the records: a file that is damaged or another program's is moved aside, never
// written over; a newer program's is only read; an older one is brought up to date step by step.
#include <QDate>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "records/records_database.h"
#include "records/records_schema.h"
#include "records/sqlite_errors.h"
#include "records/whole_visits_step.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(RecordsOpening)
};
}  // namespace

namespace quendel {

namespace {

enum class FileLook { Missing, Empty, NotSqlite, Sqlite };

FileLook look_at(const QString& path) {
    QFile file(path);
    if (!file.exists()) return FileLook::Missing;
    if (file.size() == 0) return FileLook::Empty;
    if (!file.open(QIODevice::ReadOnly)) return FileLook::Sqlite;  // let SQLite say why it cannot be read
    static const QByteArray magic("SQLite format 3\0", 16);
    return file.read(16) == magic ? FileLook::Sqlite : FileLook::NotSqlite;
}

struct Header {
    qint64 application_id = 0;
    int version = 0;
    int tables = 0;
};

bool read_one(QSqlDatabase db, const QString& sql, QVariant* value, QSqlError* error) {
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next()) {
        *error = query.lastError().isValid() ? query.lastError() : QSqlError("", Tr::tr("no answer"), QSqlError::UnknownError);
        return false;
    }
    *value = query.value(0);
    return true;
}

bool read_header(QSqlDatabase db, Header* header, QSqlError* error) {
    QVariant value;
    if (!read_one(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), &value, error)) return false;
    header->tables = value.toInt();
    if (!read_one(db, QStringLiteral("PRAGMA application_id"), &value, error)) return false;
    header->application_id = value.toLongLong();
    if (!read_one(db, QStringLiteral("PRAGMA user_version"), &value, error)) return false;
    header->version = value.toInt();
    return true;
}

// PRAGMA integrity_check reads every page and index; it answers "ok", or lists what it found wrong.
bool whole_check(QSqlDatabase db, QSqlError* error, bool* damaged) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
        *error = query.lastError();
        *damaged = classify(*error) == SqliteTrouble::Broken;
        return false;
    }
    *damaged = !query.next() || query.value(0).toString() != "ok";
    return !*damaged;
}

bool run(QSqlDatabase db, const QString& sql, QSqlError* error) {
    QSqlQuery query(db);
    if (query.exec(sql)) return true;
    *error = query.lastError();
    return false;
}

// Brings the tables from version `from` to the current one in one transaction: a step that
// fails leaves the file as it was.
bool upgrade(QSqlDatabase db, int from, QSqlError* error) {
    if (from >= kRecordsSchemaVersion) return true;  // up to date: nothing to write, no lock to take
    const auto& steps = records_schema_steps();
    bool ok = run(db, "BEGIN IMMEDIATE", error);
    for (int version = from; ok && version < kRecordsSchemaVersion; ++version) {
        if (version >= int(steps.size())) {
            *error = QSqlError("", Tr::tr("no way up from version %1").arg(version), QSqlError::UnknownError);
            ok = false;
            break;
        }
        for (const std::string& statement : steps[version])
            ok = ok && run(db, QString::fromStdString(statement), error);
        if (ok && version == 0) ok = run(db, QString("PRAGMA application_id = %1").arg(kRecordsApplicationId), error);
    }
    // Every visit counted whole, the passes put back, and the figures of every match worked out
    // from its darts (those of the matches recorded before version 2 kept figures too). The
    // matches are read and written as this version does, so this is done once the tables have
    // every column: after the last step.
    if (ok && from < 3) ok = count_whole_visits(db, error);
    ok = ok && run(db, QString("PRAGMA user_version = %1").arg(kRecordsSchemaVersion), error);
    ok = ok && run(db, "COMMIT", error);
    if (!ok) {
        QSqlError ignored;
        run(db, "ROLLBACK", &ignored);
    }
    return ok;
}

QString cannot_open(const QString& path, const QString& why) {
    return Tr::tr("The match records (%1) cannot be opened (%2).").arg(QDir::toNativeSeparators(path), why);
}

}  // namespace

QString RecordsDatabase::clean_close_mark(const QString& path) { return path + ".closed"; }

RecordsAccess RecordsDatabase::open(const QString& path, Mode mode, QString* message, Check check) {
    close();
    path_ = path;
    checked_whole_ = false;
    QString said;
    access_ = mode == Mode::ReadWrite ? open_read_write(&said, false, check) : open_read_only(&said, false);
    if (message) *message = said;
    return access_;
}

void RecordsDatabase::close_cleanly() {
    const bool mark = access_ == RecordsAccess::ReadWrite && options_.keeps_clean_close_mark;
    close();  // first: the last connection's close folds the write-ahead log into the file
    if (mark) QFile(clean_close_mark(path_)).open(QIODevice::WriteOnly);  // if it cannot be written, the next open checks whole
}

RecordsAccess RecordsDatabase::open_read_write(QString* message, bool after_move, Check check) {
    QDir().mkpath(QFileInfo(path_).absolutePath());  // the data folder may not be there yet
    if (look_at(path_) == FileLook::NotSqlite) return set_aside(Tr::tr("it is not a database"), message, after_move, check);

    QString connect_error;
    if (!connect(false, &connect_error)) {
        *message = cannot_open(path_, connect_error);
        return RecordsAccess::Closed;
    }
    // connection() each time, never kept: closing it (to move the file aside) needs every handle gone.
    QSqlError error;
    auto failed = [&](const QString& what) {
        if (classify(error) == SqliteTrouble::Broken) return set_aside(what + ": " + describe(error), message, after_move, check);
        close();
        *message = cannot_open(path_, describe(error));
        return RecordsAccess::Closed;
    };

    Header header;
    if (!read_header(connection(), &header, &error)) return failed(Tr::tr("it cannot be read"));
    const bool ours = header.application_id == kRecordsApplicationId;
    const bool blank = header.application_id == 0 && header.version == 0 && header.tables == 0;
    if (!ours && !blank) return set_aside(Tr::tr("it belongs to another program"), message, after_move, check);
    if (header.version > kRecordsSchemaVersion) return open_read_only(message, true);

    // The quick check is the header and the layout read above. The rest is read when the file
    // was not closed cleanly (a crash or power cut in the middle of a write), when asked, and
    // before an upgrade rewrites it (a damaged file is kept as it was found).
    const bool unclean_end = options_.keeps_clean_close_mark && !QFileInfo::exists(clean_close_mark(path_));
    const bool whole = !blank && (check == Check::Whole || unclean_end || header.version < kRecordsSchemaVersion);
    checked_whole_ = checked_whole_ || whole;
    bool damaged = false;
    if (whole && !whole_check(connection(), &error, &damaged)) {
        if (damaged) return set_aside(Tr::tr("it is damaged"), message, after_move, check);
        return failed(Tr::tr("it cannot be checked"));
    }
    if (!run(connection(), QStringLiteral("PRAGMA journal_mode = WAL"), &error)) return failed(Tr::tr("it cannot be written"));
    // Each recorded match is on the disk before the next one: this runs beside the board, never in its way.
    if (!run(connection(), QStringLiteral("PRAGMA synchronous = FULL"), &error)) return failed(Tr::tr("it cannot be written"));
    if (!upgrade(connection(), header.version, &error)) return failed(Tr::tr("it cannot be brought up to date"));
    // From here until close_cleanly() an end of the program is not a clean one.
    if (options_.keeps_clean_close_mark) QFile::remove(clean_close_mark(path_));
    return RecordsAccess::ReadWrite;
}

RecordsAccess RecordsDatabase::open_read_only(QString* message, bool newer) {
    close();
    if (!QFileInfo::exists(path_)) return RecordsAccess::Closed;  // no records yet
    QString connect_error;
    if (!connect(true, &connect_error)) {
        *message = cannot_open(path_, connect_error);
        return RecordsAccess::Closed;
    }
    Header header;
    QSqlError error;
    if (!read_header(connection(), &header, &error)) {
        close();
        *message = cannot_open(path_, describe(error));
        return RecordsAccess::Closed;
    }
    if (header.application_id != kRecordsApplicationId || header.version < kRecordsSchemaVersion) {
        close();
        *message = cannot_open(path_, Tr::tr("they are not this version's records"));
        return RecordsAccess::Closed;
    }
    if (newer)
        *message = Tr::tr("The match records (%1) were written by a newer version of Quendel. They are read but "
                           "not changed: matches played now are not recorded.")
                       .arg(QDir::toNativeSeparators(path_));
    return RecordsAccess::ReadOnly;
}

RecordsAccess RecordsDatabase::set_aside(const QString& why, QString* message, bool after_move, Check check) {
    close();
    if (after_move) {  // the new file is no better: leave it be and say so
        *message = cannot_open(path_, why);
        return RecordsAccess::Closed;
    }
    const QString aside = move_aside();
    if (aside.isEmpty()) {
        *message = cannot_open(path_, why + Tr::tr("; it cannot be moved aside"));
        return RecordsAccess::Closed;
    }
    QString next;
    const RecordsAccess access = open_read_write(&next, true, check);
    *message = Tr::tr("The match records (%1) could not be used (%2). The file was kept as %3 and new records "
                       "were started.")
                   .arg(QDir::toNativeSeparators(path_), why, QDir::toNativeSeparators(aside));
    if (!next.isEmpty()) *message += "\n" + next;
    return access;
}

QString RecordsDatabase::move_aside() {
    const QString stem = path_ + ".broken-" + QDate::currentDate().toString(Qt::ISODate);
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + "-wal"); ++n)
        aside = stem + "-" + QString::number(n);
    if (!QFile::rename(path_, aside)) return {};
    // The write-ahead log belongs to the file it was written for; the shared-memory index is rebuilt.
    if (QFileInfo::exists(path_ + "-wal")) QFile::rename(path_ + "-wal", aside + "-wal");
    QFile::remove(path_ + "-shm");
    QFile::remove(clean_close_mark(path_));  // it spoke of the file moved aside
    return aside;
}

}  // namespace quendel

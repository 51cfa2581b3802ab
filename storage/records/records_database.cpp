/*
 * Manages the Qt SQL connection that a RecordsDatabase works through, registered under a name of
 * its own, and finds a player's team slot in a stored match. connect() always closes first, so
 * opening again replaces the old registration, and close() leaves access_ at Closed.
 */
#include "records/records_database.h"

#include <QSqlQuery>

#include <atomic>

#include "records/sqlite_errors.h"

namespace quendel {

// Slots are scanned in order and the first match wins; unused slots hold 0, so 0 is never found:
// with players {7, 9, 0, 0}, team_of(9) gives 2 and team_of(0) gives 0.
int StoredMatch::team_of(std::int64_t player) const {
    for (int slot = 0; slot < kMaxTeams; ++slot)
        if (players[slot] == player && player != 0) return slot + 1;
    return 0;
}

namespace {
QString new_connection_name() {
    // Atomic, so connections opened on two threads at once still get different names, such as
    // "quendel records 1" and "quendel records 2".
    static std::atomic<int> count{0};
    return QStringLiteral("quendel records %1").arg(++count);
}
}  // namespace

RecordsDatabase::RecordsDatabase() : RecordsDatabase(Options{}) {}

RecordsDatabase::RecordsDatabase(Options options) : options_(options), connection_name_(new_connection_name()) {}

RecordsDatabase::~RecordsDatabase() { close(); }

QSqlDatabase RecordsDatabase::connection() const { return QSqlDatabase::database(connection_name_, false); }

bool RecordsDatabase::connect(bool read_only, QString* error) {
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_name_);
    db.setDatabaseName(path_);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busy_timeout_ms);
    if (read_only) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (db.open()) {
        QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
        return true;
    }
    if (error) *error = describe(db.lastError());
    return false;
}

void RecordsDatabase::close() {
    access_ = RecordsAccess::Closed;
    if (!QSqlDatabase::contains(connection_name_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_name_);
}

}  // namespace quendel

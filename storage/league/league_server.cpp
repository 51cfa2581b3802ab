// Connecting to the league's server and keeping its tables at this program's version.
#include "league/league_server.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <atomic>

#include "league/league_errors.h"
#include "league/league_schema.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LeagueServer)
};
}  // namespace

namespace quendel {

namespace {

// QSqlDatabase keeps connections in a registry for the whole process, keyed by name, so each
// LeagueServer takes its own name. The atomic counter keeps the names distinct even when servers
// are built on several threads, for example "quendel league 1", then "quendel league 2".
QString new_connection_name() {
    static std::atomic<int> count{0};
    return QStringLiteral("quendel league %1").arg(++count);
}

// Runs one statement as given, with no bound values; it is used for transaction control and the
// schema steps. On failure the driver's error, put through league_trouble, goes to *error when a
// pointer is given.
bool run(QSqlDatabase db, const QString& sql, QString* error) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    if (error) *error = league_trouble(q.lastError());
    return false;
}

// The version the server's tables are at: 0 for a server with none yet.
std::optional<int> server_version(QSqlDatabase db, QString* error) {
    QSqlQuery q(db);
    // coalesce turns the NULL that max gives over an empty table into 0. When league_schema does
    // not exist yet, the query itself fails and nullopt is returned. prepare_tables' first probe
    // relies on this to mean that setup is needed.
    if (!q.exec("SELECT coalesce(max(version), 0) FROM league_schema") || !q.next()) {
        if (error) *error = league_trouble(q.lastError());
        return std::nullopt;
    }
    return q.value(0).toInt();
}

}  // namespace

LeagueServer::LeagueServer() : connection_name_(new_connection_name()) {}

LeagueServer::~LeagueServer() { close(); }

// false: the registered connection is fetched without being opened. After close has removed the
// name, an invalid handle comes back.
QSqlDatabase LeagueServer::connection() const { return QSqlDatabase::database(connection_name_, false); }

// access_ is set to Closed first, so access() reports Closed even when no connection was ever
// registered.
void LeagueServer::close() {
    access_ = LeagueAccess::Closed;
    if (!QSqlDatabase::contains(connection_name_)) return;
    {
        QSqlDatabase db = connection();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_name_);
}

LeagueAccess LeagueServer::open(const LeagueSettings& settings, QString* message) {
    close();
    QString said;
    // Every failure path goes through this lambda, so a half-made connection is always removed
    // again and Closed is returned.
    auto closed = [&](const QString& why) {
        close();
        if (message) *message = why;
        return LeagueAccess::Closed;
    };
    // Checked before addDatabase, so no connection is registered when the driver is missing.
    if (!QSqlDatabase::isDriverAvailable("QPSQL"))
        return closed(Tr::tr("the PostgreSQL driver of Qt is not installed (libqt6sql6-psql)"));
    QString error;
    {  // no handle left when it is closed
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection_name_);
        db.setHostName(settings.host);
        db.setPort(settings.port);
        db.setDatabaseName(settings.database);
        db.setUserName(settings.user);
        db.setPassword(settings.password);
        db.setConnectOptions(settings.connect_options());
        if (!db.open()) error = league_trouble(db.lastError());
    }
    // The error is acted on only after the scope above has ended, so the `db` copy is gone before
    // closed() removes the connection.
    if (!error.isEmpty()) return closed(error);
    // The tables are prepared before the version is read: on a fresh server, league_schema exists
    // only once prepare_tables has made it.
    if (!prepare_tables(&error)) return closed(error);
    const std::optional<int> version = server_version(connection(), &error);
    if (!version) return closed(error);
    if (message) message->clear();
    // For example, a server at version 2 seen by this program at 1 gives ReadOnly, and that is the
    // only case that leaves a message. On success the message is cleared otherwise.
    if (*version > kLeagueSchemaVersion) {
        if (message)
            *message = Tr::tr("the league server was set up by a newer version of Quendel: its matches are read, "
                              "but this board's matches are not sent to it");
        return access_ = LeagueAccess::ReadOnly;
    }
    return access_ = LeagueAccess::ReadWrite;
}

bool LeagueServer::prepare_tables(QString* error) {
    QSqlDatabase db = connection();
    // A server already at this version (or a newer one) needs nothing: a role that may only
    // read and insert can use it.
    if (const std::optional<int> version = server_version(db, nullptr); version && *version >= kLeagueSchemaVersion)
        return true;
    // One board at a time makes or upgrades the tables; the others wait for it, then find them.
    if (!run(db, "BEGIN", error)) return false;
    // The lock is held for the transaction and released at COMMIT or ROLLBACK. A board arriving
    // while another is setting up waits here, then re-reads the version under the lock and finds
    // it already current, so no step is run twice.
    bool ok = run(db, "SELECT pg_advisory_xact_lock(5327949)", error) &&
              run(db, "CREATE TABLE IF NOT EXISTS league_schema (version INTEGER NOT NULL)", error);
    std::optional<int> version = ok ? server_version(db, error) : std::nullopt;
    ok = ok && version;
    const auto& steps = league_schema_steps();
    // For an empty server, version is 0: steps[0] runs, then league_schema's single row is
    // replaced by 1. Once ok turns false, the remaining statements are skipped.
    for (int v = version.value_or(0); ok && v < kLeagueSchemaVersion; ++v) {
        for (const std::string& statement : steps[std::size_t(v)])
            ok = ok && run(db, QString::fromStdString(statement), error);
        ok = ok && run(db, "DELETE FROM league_schema", error);
        QSqlQuery set(db);
        ok = ok && set.prepare("INSERT INTO league_schema (version) VALUES (?)");
        set.addBindValue(v + 1);
        if (ok && !set.exec()) {
            if (error) *error = league_trouble(set.lastError());
            ok = false;
        }
    }
    // Any failure rolls back the whole transaction, including the creation of league_schema, so a
    // server is never left half upgraded.
    if (ok && run(db, "COMMIT", error)) return true;
    QSqlQuery(db).exec("ROLLBACK");
    if (error) *error = Tr::tr("the league's tables cannot be made or brought up to date (%1)").arg(*error);
    return false;
}

// One query gives the match count, the highest match id and, through a subquery, the highest
// league_changes id. bring_down compares these with the last fingerprint seen and fetches nothing
// when they are equal.
std::optional<LeagueServer::Fingerprint> LeagueServer::fingerprint(QString* error) const {
    QSqlQuery q(connection());
    if (!q.prepare("SELECT count(*), coalesce(max(id), 0), (SELECT coalesce(max(id), 0) FROM league_changes)"
                   " FROM matches") ||
        !q.exec() || !q.next()) {
        if (error) *error = league_trouble(q.lastError());
        return std::nullopt;
    }
    return Fingerprint{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
}

}  // namespace quendel

/*
 * Keeps a local SQLite copy of the league's matches beside the board's records, opened through
 * RecordsDatabase in read-write mode. Three bookkeeping tables sit beside it: uids of this board's
 * matches that were sent, server matches refused with their reason, and a single row with the
 * server's fingerprint at the last sync. Every other call uses db_'s connection, so open() must
 * succeed first. take_names() rewrites the players of held matches to the server's names in one
 * transaction and removes players left without a match.
 */
#include "league/league_cache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <map>

#include "records/records_transaction.h"
#include "records/sqlite_errors.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    // Texts here are looked up in the translations under the LeagueCache context.
    Q_DECLARE_TR_FUNCTIONS(LeagueCache)
};
}  // namespace

namespace quendel {

// Only the folder of the records path counts: "data/records.sqlite" gives the absolute data folder
// joined with "league.sqlite".
QString LeagueCache::path_beside(const QString& records_path) {
    return QFileInfo(records_path).absoluteDir().filePath("league.sqlite");
}

bool LeagueCache::open(const QString& path, QString* message) {
    // A read-only or failed open both end here; db_.open() fills the message.
    if (db_.open(path, RecordsDatabase::Mode::ReadWrite, message) != RecordsAccess::ReadWrite) return false;
    QSqlDatabase db = db_.connection();
    // A copy: what a crash loses is brought down again, so no wait for the disk after each match.
    QSqlQuery(db).exec("PRAGMA synchronous = NORMAL");
    // IF NOT EXISTS lets an existing cache keep its rows. The CHECK on league_seen allows id 1
    // only, so that table holds at most one row.
    for (const char* sql : {"CREATE TABLE IF NOT EXISTS league_sent (uid TEXT PRIMARY KEY)",
                            "CREATE TABLE IF NOT EXISTS league_refused (uid TEXT PRIMARY KEY, why TEXT NOT NULL)",
                            "CREATE TABLE IF NOT EXISTS league_seen (id INTEGER PRIMARY KEY CHECK (id = 1),"
                            " matches INTEGER NOT NULL, highest INTEGER NOT NULL, changes INTEGER NOT NULL)"}) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            if (message) *message = Tr::tr("The league's matches on this board cannot be kept (%1).").arg(describe(q.lastError()));
            // Closed so that a cache without all its tables is not used.
            db_.close();
            return false;
        }
    }
    return true;
}

QSet<QString> LeagueCache::column(const QString& sql) const {
    QSet<QString> values;
    QSqlQuery q(db_.connection());
    q.setForwardOnly(true);
    // A failed query gives an empty set, the same as no rows.
    if (q.exec(sql))
        while (q.next()) values.insert(q.value(0).toString());
    return values;
}

QSet<QString> LeagueCache::sent() const { return column("SELECT uid FROM league_sent"); }
// Reads the matches table itself, which holds the matches brought down from the league.
QSet<QString> LeagueCache::held() const { return column("SELECT uid FROM matches"); }
QSet<QString> LeagueCache::refused() const { return column("SELECT uid FROM league_refused"); }

bool LeagueCache::mark_sent(const QString& uid) {
    QSqlQuery q(db_.connection());
    // Marking a uid twice is ignored, as uid is the primary key.
    q.prepare("INSERT OR IGNORE INTO league_sent (uid) VALUES (?)");
    q.addBindValue(uid);
    return q.exec();
}

bool LeagueCache::refuse(const QString& uid, const QString& why) {
    QSqlQuery q(db_.connection());
    // Refusing a uid again replaces its reason.
    q.prepare("INSERT OR REPLACE INTO league_refused (uid, why) VALUES (?, ?)");
    q.addBindValue(uid);
    q.addBindValue(why);
    return q.exec();
}

LeagueServer::Fingerprint LeagueCache::last_seen() const {
    QSqlQuery q(db_.connection());
    if (q.exec("SELECT matches, highest, changes FROM league_seen") && q.next())
        return {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
    // No row yet, as before any sync, gives -1 for each count.
    return {-1, -1, -1};
}

bool LeagueCache::set_last_seen(const LeagueServer::Fingerprint& f) {
    QSqlQuery q(db_.connection());
    // With the id fixed at 1, REPLACE overwrites the single row.
    q.prepare("INSERT OR REPLACE INTO league_seen (id, matches, highest, changes) VALUES (1, ?, ?, ?)");
    q.addBindValue(f.matches);
    q.addBindValue(f.highest);
    q.addBindValue(f.changes);
    return q.exec();
}

bool LeagueCache::take_names(const std::vector<LeagueServer::TeamName>& names, QString* error) {
    QSqlDatabase db = db_.connection();
    // Maps (match uid, team) to the name held here now.
    std::map<std::pair<QString, int>, QString> here;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // If this query fails, here stays empty and every name is skipped.
        q.exec("SELECT m.uid, t.team, p.name FROM match_teams t JOIN matches m ON m.id = t.match_id"
               " JOIN players p ON p.id = t.player_id");
        while (q.next()) here[{q.value(0).toString(), q.value(1).toInt()}] = q.value(2).toString();
    }
    Transaction t(db);
    // Makes sure a player row with the new name exists before the update looks its id up by name.
    QSqlQuery add = t.prepare("INSERT OR IGNORE INTO players (name) VALUES (?)");
    QSqlQuery move = t.prepare(
        "UPDATE match_teams SET player_id = (SELECT id FROM players WHERE name = ?)"
        " WHERE team = ? AND match_id = (SELECT id FROM matches WHERE uid = ?)");
    for (const LeagueServer::TeamName& n : names) {
        const auto found = here.find({n.uid, n.team});
        // Matches not held here and names already equal are skipped; only real differences reach
        // the writes.
        if (found == here.end() || found->second == n.name) continue;
        add.addBindValue(n.name);
        t.exec(add);
        move.addBindValue(n.name);
        move.addBindValue(n.team);
        move.addBindValue(n.uid);
        t.exec(move);
    }
    // Drops players whose every team row moved to another name, such as the old name after a
    // rename.
    t.run("DELETE FROM players WHERE id NOT IN (SELECT player_id FROM match_teams)");
    if (t.commit()) return true;
    if (error) *error = describe(t.error());
    return false;
}

}  // namespace quendel

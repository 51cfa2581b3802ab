// The league's changes to its players and matches: made on the server, in one transaction each,
// and noted in league_changes so that every board takes them at its next sync.
#include <QCoreApplication>
#include <QSqlQuery>

#include "league/league_errors.h"
#include "league/league_server.h"
#include "league/server_transaction.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    // Shares the LeagueServer context with the download's texts.
    Q_DECLARE_TR_FUNCTIONS(LeagueServer)
};
}  // namespace

namespace quendel {

namespace {

bool set_error(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

qint64 find_player(ServerTransaction& t, const QString& name) {
    // FOR UPDATE locks the row until the transaction ends, so a concurrent rename or merge of the
    // same player waits.
    QSqlQuery q = t.prepare("SELECT id FROM players WHERE name = ? FOR UPDATE");
    // 0 for both a missing row and a failed query; callers check t.ok() to tell them apart.
    return t.exec(q, {name}) && q.next() ? q.value(0).toLongLong() : 0;
}

bool note_and_commit(ServerTransaction& t, const QString& what, QString* error) {
    // Written in the same transaction as the change, so boards see the note only together with it.
    QSqlQuery note = t.prepare("INSERT INTO league_changes (what) VALUES (?)");
    t.exec(note, {what});
    if (t.commit()) return true;
    return set_error(error, league_trouble(t.error()));
}

}  // namespace

bool LeagueServer::rename_player(const QString& name, const QString& new_name, QString* error) {
    // Refused before any query is sent.
    if (access_ != LeagueAccess::ReadWrite) return set_error(error, Tr::tr("the league server cannot be changed from here"));
    // A name of only spaces counts as empty.
    if (new_name.trimmed().isEmpty()) return set_error(error, Tr::tr("a player needs a name"));
    ServerTransaction t(connection());
    const qint64 player = find_player(t, name);
    // Checked before the 0 test, so a failed query is reported as trouble, not as a missing
    // player.
    if (!t.ok()) return set_error(error, league_trouble(t.error()));
    if (player == 0) return set_error(error, Tr::tr("the league has no such player"));
    // Renaming "Ann" to "Ann" also stops here, since find_player() then finds Ann herself.
    if (find_player(t, new_name) != 0) return set_error(error, Tr::tr("another player is called %1").arg(new_name));
    QSqlQuery rename = t.prepare("UPDATE players SET name = ? WHERE id = ?");
    t.exec(rename, {new_name, player});
    return note_and_commit(t, "rename", error);
}

bool LeagueServer::merge_players(const QString& from, const QString& into, QString* error) {
    if (access_ != LeagueAccess::ReadWrite) return set_error(error, Tr::tr("the league server cannot be changed from here"));
    // Compared by name, before any lookup.
    if (from == into) return set_error(error, Tr::tr("a player cannot be merged into itself"));
    ServerTransaction t(connection());
    const qint64 from_id = find_player(t, from);
    const qint64 into_id = find_player(t, into);
    if (!t.ok()) return set_error(error, league_trouble(t.error()));
    if (from_id == 0 || into_id == 0) return set_error(error, Tr::tr("the league has no such player"));
    // Counts the matches in which the two played on opposite teams; after the move such a match
    // would have the same player on two teams.
    QSqlQuery met = t.prepare(
        "SELECT count(*) FROM match_teams a JOIN match_teams b ON b.match_id = a.match_id"
        " WHERE a.player_id = ? AND b.player_id = ? AND a.team <> b.team");
    if (!t.exec(met, {from_id, into_id}) || !met.next()) return set_error(error, league_trouble(t.error()));
    if (const int together = met.value(0).toInt(); together > 0) return set_error(error, players_met_text(together));
    // All of from's team rows go to into, and then the empty from row is deleted.
    QSqlQuery move = t.prepare("UPDATE match_teams SET player_id = ? WHERE player_id = ?");
    t.exec(move, {into_id, from_id});
    QSqlQuery remove = t.prepare("DELETE FROM players WHERE id = ?");
    t.exec(remove, {from_id});
    return note_and_commit(t, "merge", error);
}

bool LeagueServer::delete_match(const QString& uid, QString* error) {
    if (access_ != LeagueAccess::ReadWrite) return set_error(error, Tr::tr("the league server cannot be changed from here"));
    ServerTransaction t(connection());
    QSqlQuery remove = t.prepare("DELETE FROM matches WHERE uid = ?");
    if (!t.exec(remove, {uid})) return set_error(error, league_trouble(t.error()));
    // No row removed means no such uid; the transaction is not committed.
    if (remove.numRowsAffected() == 0) return set_error(error, Tr::tr("the league has no such match"));
    return note_and_commit(t, "delete", error);
}

}  // namespace quendel

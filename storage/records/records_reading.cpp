// Reading the records back into the values the match statistics work from, and the changes
// to players that the statistics window offers.
#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <unordered_map>

#include "records/match_loading.h"
#include "records/records_database.h"
#include "records/records_names.h"
#include "records/records_transaction.h"
#include "records/sqlite_errors.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(RecordsReading)
};
}  // namespace

namespace quendel {

namespace {

const char* const kPlayerMatches = "SELECT match_id FROM match_teams WHERE player_id = ?";
const char* const kSharedMatches =
    "SELECT a.match_id FROM match_teams a JOIN match_teams b ON b.match_id = a.match_id"
    " WHERE a.player_id = ? AND b.player_id = ? AND a.team <> b.team";
QString count_of_shared_matches() { return QString("SELECT count(*) FROM (%1)").arg(kSharedMatches); }
const char* const kOneMatch = "SELECT id FROM matches WHERE uid = ?";

// Writes the text only when the caller passed somewhere to put it, and always returns false so a
// caller can end with `return set_error(...)`.
bool set_error(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Runs a query over the matches the filter picks, its ? bound to the values in order.
bool select(QSqlDatabase db, QSqlQuery* query, const QString& sql, const QString& filter,
            const std::vector<QVariant>& values, QString* error) {
    *query = QSqlQuery(db);
    // Every query here is read once from first row to last, so the driver need not keep rows
    // already passed.
    query->setForwardOnly(true);
    // The `%1` marks are counted before they are replaced, since the count is lost afterwards.
    // Each copy of the filter has its own `?`, bound in order, so the values are bound once per
    // copy. A filter with `?` a and b, placed twice, is bound a, b, a, b. Every statement in this
    // file has one `%1`, so each binds its values once.
    const int uses = int(sql.count("%1"));
    if (!query->prepare(QString(sql).replace("%1", filter))) return set_error(error, describe(query->lastError()));
    for (int use = 0; use < uses; ++use)
        for (const QVariant& value : values) query->addBindValue(value);
    if (!query->exec()) return set_error(error, describe(query->lastError()));
    return true;
}

// Gives the item at a 1-based place, growing the vector with default items when it is short. The
// rows of a table can come in any order: with an empty vector and number 3 it resizes to 3 and
// returns items[2], and items[0] and items[1] wait for their own rows. A number of 0 or less is
// taken as 1.
template <typename T>
T& at_place(std::vector<T>& items, int number) {  // number is 1-based
    const std::size_t index = std::size_t(std::max(number, 1) - 1);
    if (items.size() <= index) items.resize(index + 1);
    return items[index];
}

}  // namespace

// When the records are closed, the result is empty and the error text is set. An empty result also
// means no match was found, so only the text tells a failure apart.
std::vector<StoredMatch> RecordsDatabase::load_matches(const QString& filter, const std::vector<QVariant>& values,
                                                       QString* error) const {
    if (access_ == RecordsAccess::Closed) {
        set_error(error, Tr::tr("the records are not open"));
        return {};
    }
    return load_stored_matches(connection(), filter, values, error);
}

// The column places must follow the SELECT of load_stored_matches: 1 uid, 2 played_at in
// milliseconds UTC, 3 to 7 the rules read back from their words, 8 and 9 the legs and sets to win.
void read_match_columns(const QSqlQuery& q, MatchKey& key, MatchSettings& settings) {
    key = {q.value(1).toString(), QDateTime::fromMSecsSinceEpoch(q.value(2).toLongLong(), Qt::UTC)};
    settings.game = game_from_word(q.value(3).toString());
    settings.teams = q.value(4).toInt();
    settings.in = in_rule_from_word(q.value(5).toString());
    settings.out = out_rule_from_word(q.value(6).toString());
    settings.cricket = cricket_from_word(q.value(7).toString());
    settings.legs_to_win_set = q.value(8).toInt();
    settings.sets_to_win_match = q.value(9).toInt();
}

// Five queries, each limited by the same filter, build the matches up layer by layer: matches,
// then teams, legs, visits and darts. Later rows find their match, leg and visit by the ids read
// before them. Any query that fails returns an empty vector with the error set, and whatever was
// read so far is dropped. The matches come newest first, with ties broken by the higher id.
std::vector<StoredMatch> load_stored_matches(QSqlDatabase db, const QString& filter, const std::vector<QVariant>& values,
                                             QString* error) {
    std::vector<StoredMatch> matches;
    QSqlQuery q;
    // Maps a matches.id to the place of its StoredMatch in `matches`.
    std::unordered_map<qint64, std::size_t> match_index;
    if (!select(db, &q,
                "SELECT id, uid, played_at, game, teams, in_rule, out_rule, cricket_variant, legs_to_win_set,"
                " sets_to_win_match, winner FROM matches WHERE id IN (%1) ORDER BY played_at DESC, id DESC",
                filter, values, error))
        return {};
    while (q.next()) {
        StoredMatch m;
        read_match_columns(q, m.key, m.match.settings);
        m.match.winner = q.value(10).toInt();
        // The index is taken before push_back, so it is the place the new match takes.
        match_index.emplace(q.value(0).toLongLong(), matches.size());
        matches.push_back(std::move(m));
    }

    if (!select(db, &q,
                "SELECT t.match_id, t.team, t.player_id, p.name FROM match_teams t JOIN players p ON p.id = t.player_id"
                " WHERE t.match_id IN (%1)",
                filter, values, error))
        return {};
    while (q.next()) {
        StoredMatch& m = matches[match_index.at(q.value(0).toLongLong())];
        const int team = q.value(1).toInt();
        // A team number outside 1..kMaxTeams is skipped so the arrays stay in bounds; team 1 goes
        // to slot 0.
        if (team < 1 || team > kMaxTeams) continue;
        m.players[team - 1] = q.value(2).toLongLong();
        m.match.settings.names[team - 1] = q.value(3).toString().toStdString();
    }

    // Maps a legs.id to its LegRecord; it is filled only after all legs are placed.
    std::unordered_map<qint64, LegRecord*> legs;
    if (!select(db, &q,
                "SELECT id, match_id, number, set_number, leg_number, starter, winner FROM legs WHERE match_id IN (%1)",
                filter, values, error))
        return {};
    // Each entry holds the leg's id, its match's place and its 1-based number. Pointers taken in
    // this loop could be left dangling when at_place resizes a match's legs for a later row.
    std::vector<std::pair<qint64, std::pair<std::size_t, int>>> leg_places;
    while (q.next()) {
        StoredMatch& m = matches[match_index.at(q.value(1).toLongLong())];
        // A leg's number is its 1-based place in the match's legs.
        LegRecord& leg = at_place(m.match.legs, q.value(2).toInt());
        leg.set_number = q.value(3).toInt();
        leg.leg_number = q.value(4).toInt();
        leg.starter = q.value(5).toInt();
        leg.winner = q.value(6).toInt();
        leg_places.push_back({q.value(0).toLongLong(), {match_index.at(q.value(1).toLongLong()), q.value(2).toInt()}});
    }
    // Only now that every match has all its legs do their places stay put.
    for (const auto& [id, place] : leg_places) legs.emplace(id, &matches[place.first].match.legs[place.second - 1]);

    // `v.*` brings every column the visits table has at this database's version. The fixed places
    // 0 to 6 follow its column order: leg_id, number, team, score_before, bust, won_leg, length.
    if (!select(db, &q,
                "SELECT v.* FROM legs l"
                " JOIN visits v ON v.leg_id = l.id WHERE l.match_id IN (%1)",
                filter, values, error))
        return {};
    // A visit's total is read where the tables have it: an upgrade reads visits before its column is added.
    const int total_column = q.record().indexOf("total");
    // It is -1 when the column is missing. It is read only when `total` exists, and both columns
    // came in the same version.
    const int at_double_column = q.record().indexOf("at_double");
    while (q.next()) {
        Visit& visit = at_place(legs.at(q.value(0).toLongLong())->visits, q.value(1).toInt());
        visit.team = q.value(2).toInt();
        visit.score_before = q.value(3).toInt();
        visit.bust = q.value(4).toBool();
        visit.won_leg = q.value(5).toBool();
        visit.length = q.value(6).toInt();
        // A NULL total marks a visit entered dart by dart, and so does a missing column; such a
        // visit keeps its default by_total.
        if (total_column >= 0 && !q.value(total_column).isNull()) {
            visit.by_total = true;
            visit.total = q.value(total_column).toInt();
            visit.darts_at_double = q.value(at_double_column).toInt();
        }
    }

    // Darts carry no match id, so they are joined through their leg to apply the filter.
    if (!select(db, &q,
                "SELECT d.leg_id, d.visit, d.number, d.segment, d.face, d.scored, d.marks FROM legs l"
                " JOIN darts d ON d.leg_id = l.id WHERE l.match_id IN (%1)",
                filter, values, error))
        return {};
    while (q.next()) {
        // The visits query has already made this visit; the dart's number then places it in the
        // visit.
        Visit& visit = at_place(legs.at(q.value(0).toLongLong())->visits, q.value(1).toInt());
        ThrownDart& dart = at_place(visit.darts, q.value(2).toInt());
        dart.dart = {segment_from_code(q.value(3).toInt()), q.value(4).toInt()};
        dart.scored = q.value(5).toInt();
        dart.marks = q.value(6).toInt();
    }
    return matches;
}

// Walks every match in ranges of matches.id and hands each one to `each`, stopping at the first
// failure. If `each` returns false, that stops the walk too, and whatever `each` put in `error`
// stays there. With a highest id of 600 the ranges are (0,256], (256,512] and (512,768]. Gaps in
// the ids only make a batch smaller.
bool for_each_stored_match(QSqlDatabase db, const std::function<bool(qint64, const MatchRecord&, QSqlError*)>& each,
                           QSqlError* error) {
    auto failed = [&](const QSqlQuery& query) {
        *error = query.lastError();
        return false;
    };
    QSqlQuery last(db);
    // coalesce gives 0 for an empty table, so the loop does not run and the result is true.
    if (!last.exec("SELECT coalesce(max(id), 0) FROM matches") || !last.next()) return failed(last);
    const qint64 highest = last.value(0).toLongLong();
    QSqlQuery id_of(db);
    // A StoredMatch carries the uid but not matches.id, so the row id is looked up by uid.
    if (!id_of.prepare("SELECT id FROM matches WHERE uid = ?")) return failed(id_of);
    // A few hundred matches at a time keeps the memory small for a database of many years.
    constexpr qint64 kBatch = 256;
    for (qint64 from = 0; from < highest; from += kBatch) {
        QString why;
        const std::vector<StoredMatch> matches = load_stored_matches(
            db, "SELECT id FROM matches WHERE id > ? AND id <= ?", {QVariant(from), QVariant(from + kBatch)}, &why);
        // An empty batch with no text is a range with no matches, not a failure.
        if (!why.isEmpty()) {
            *error = QSqlError("", why, QSqlError::StatementError);
            return false;
        }
        for (const StoredMatch& stored : matches) {
            id_of.addBindValue(stored.key.id);
            if (!id_of.exec() || !id_of.next()) return failed(id_of);
            const qint64 id = id_of.value(0).toLongLong();
            // Ends the result so the same prepared statement can run for the next match.
            id_of.finish();
            if (!each(id, stored.match, error)) return false;
        }
    }
    return true;
}

std::vector<StoredMatch> RecordsDatabase::player_matches(std::int64_t player, QString* error) const {
    return load_matches(kPlayerMatches, {QVariant(qint64(player))}, error);
}

// a.player_id takes the player and b.player_id the opponent. The teams must differ, so either
// order picks the same matches.
std::vector<StoredMatch> RecordsDatabase::head_to_head(std::int64_t player, std::int64_t opponent,
                                                       QString* error) const {
    return load_matches(kSharedMatches, {QVariant(qint64(player)), QVariant(qint64(opponent))}, error);
}

// Gives 0 when the records are closed, when a statement fails, and when the two never met.
int RecordsDatabase::matches_together(std::int64_t player, std::int64_t other) const {
    if (access_ == RecordsAccess::Closed) return 0;
    QSqlQuery q(connection());
    q.prepare(count_of_shared_matches());
    q.addBindValue(qint64(player));
    q.addBindValue(qint64(other));
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// uid is UNIQUE in the schema, so at most one match is found. nullopt means either absent or
// failed, and the error text tells which.
std::optional<StoredMatch> RecordsDatabase::match(const QString& id, QString* error) const {
    std::vector<StoredMatch> found = load_matches(kOneMatch, {QVariant(id)}, error);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

// Sorted by name without regard to case, then by id. The matches count is read from the players
// table, not counted from match_teams.
std::vector<PlayerSummary> RecordsDatabase::players(QString* error) const {
    std::vector<PlayerSummary> players;
    if (access_ == RecordsAccess::Closed) {
        set_error(error, Tr::tr("the records are not open"));
        return players;
    }
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    if (!q.exec("SELECT id, name, matches FROM players ORDER BY name COLLATE NOCASE, id")) {
        set_error(error, describe(q.lastError()));
        return players;
    }
    while (q.next()) players.push_back({q.value(0).toLongLong(), q.value(1).toString().toStdString(), q.value(2).toInt()});
    return players;
}

// The name must match exactly, case included. Closed records, an unknown name and a failed query
// all give nullopt.
std::optional<PlayerSummary> RecordsDatabase::find_player(const std::string& name) const {
    if (access_ == RecordsAccess::Closed) return std::nullopt;
    QSqlQuery q(connection());
    q.prepare("SELECT id, name, matches FROM players WHERE name = ?");
    q.addBindValue(QString::fromStdString(name));
    if (!q.exec() || !q.next()) return std::nullopt;
    return PlayerSummary{q.value(0).toLongLong(), q.value(1).toString().toStdString(), q.value(2).toInt()};
}

int RecordsDatabase::match_count() const {
    if (access_ == RecordsAccess::Closed) return 0;
    QSqlQuery q(connection());
    return q.exec("SELECT count(*) FROM matches") && q.next() ? q.value(0).toInt() : 0;
}

namespace {
// Gives false both for a missing player and for a failed statement; callers check t.ok() to tell
// them apart.
bool player_exists(Transaction& t, std::int64_t player) {
    QSqlQuery q = t.prepare("SELECT 1 FROM players WHERE id = ?");
    q.addBindValue(qint64(player));
    return t.exec(q) && q.next();
}
}  // namespace

// %n picks the plural form from `matches`: 1 gives the singular sentence.
QString players_met_text(int matches) {
    return Tr::tr("they played against each other in %n match(es), and one player cannot be on both sides of a match",
                  nullptr, matches);
}

// The name must have something besides spaces, but it is stored as given. Keeping the player's own
// name passes, because the taken check leaves out the player's own id.
bool RecordsDatabase::rename_player(std::int64_t player, const std::string& name, QString* error) {
    if (access_ != RecordsAccess::ReadWrite) return set_error(error, Tr::tr("the records cannot be changed"));
    if (QString::fromStdString(name).trimmed().isEmpty()) return set_error(error, Tr::tr("a player needs a name"));
    Transaction t(connection());
    if (!player_exists(t, player)) return set_error(error, t.ok() ? Tr::tr("no such player") : describe(t.error()));
    QSqlQuery taken = t.prepare("SELECT 1 FROM players WHERE name = ? AND id <> ?");
    taken.addBindValue(QString::fromStdString(name));
    taken.addBindValue(qint64(player));
    // If this lookup fails, the transaction is no longer ok: the update below then does not run
    // and commit reports the first error.
    if (t.exec(taken) && taken.next())
        return set_error(error, Tr::tr("another player is called %1").arg(QString::fromStdString(name)));
    QSqlQuery rename = t.prepare("UPDATE players SET name = ? WHERE id = ?");
    rename.addBindValue(QString::fromStdString(name));
    rename.addBindValue(qint64(player));
    // Its result is not checked here: commit fails whenever any step before it failed.
    t.exec(rename);
    if (t.commit()) return true;
    return set_error(error, describe(t.error()));
}

// Gives every team row of `from` to `into`, then deletes `from`, all in one transaction. The
// trigger player_moves_match keeps both players' match counts. If `from` played 3 matches that
// `into` did not, `into` gains 3.
bool RecordsDatabase::merge_players(std::int64_t from, std::int64_t into, QString* error) {
    if (access_ != RecordsAccess::ReadWrite) return set_error(error, Tr::tr("the records cannot be changed"));
    if (from == into) return set_error(error, Tr::tr("a player cannot be merged into itself"));
    Transaction t(connection());
    if (!player_exists(t, from) || !player_exists(t, into))
        return set_error(error, t.ok() ? Tr::tr("no such player") : describe(t.error()));
    // Made one, the two would be on both sides of those matches: their figures could not be told apart.
    QSqlQuery met = t.prepare(count_of_shared_matches());
    met.addBindValue(qint64(from));
    met.addBindValue(qint64(into));
    if (!t.exec(met) || !met.next()) return set_error(error, describe(t.error()));
    if (const int together = met.value(0).toInt(); together > 0)
        return set_error(error, players_met_text(together));
    QSqlQuery move = t.prepare("UPDATE match_teams SET player_id = ? WHERE player_id = ?");
    move.addBindValue(qint64(into));
    move.addBindValue(qint64(from));
    t.exec(move);
    // The player is deleted only after the move, because match_teams.player_id refers to players.
    QSqlQuery remove = t.prepare("DELETE FROM players WHERE id = ?");
    remove.addBindValue(qint64(from));
    t.exec(remove);
    if (t.commit()) return true;
    return set_error(error, describe(t.error()));
}

}  // namespace quendel

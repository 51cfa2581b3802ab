// Recording a match: everything in one transaction, so a match is in the records whole or not at all.
#include <QCoreApplication>
#include <QSqlQuery>

#include "records/match_darts_writing.h"
#include "records/match_figures_table.h"
#include "records/records_database.h"
#include "records/records_names.h"
#include "records/records_transaction.h"
#include "records/sqlite_errors.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(RecordsWriting)
};
}  // namespace

namespace quendel {

namespace {

// The darts the leg counts: each visit's length, not only the darts entered.
int dart_count(const LegRecord& leg) {
    // A leg whose visits count 3, 3 and 2 darts gives 8. A bust still counts 3 even with fewer
    // darts entered.
    int darts = 0;
    for (const Visit& visit : leg.visits) darts += visit.counted_darts();
    return darts;
}

// Adds the name if it is new and then reads its id, so an existing player is reused. Names match
// exactly, so "Anna" and "anna" are two players. A failed lookup gives 0, and its error stays in
// `t`.
qint64 player_id(Transaction& t, const std::string& name) {
    QSqlQuery add = t.prepare("INSERT INTO players (name) VALUES (?) ON CONFLICT (name) DO NOTHING");
    add.addBindValue(QString::fromStdString(name));
    t.exec(add);
    QSqlQuery find = t.prepare("SELECT id FROM players WHERE name = ?");
    find.addBindValue(QString::fromStdString(name));
    return t.exec(find) && find.next() ? find.value(0).toLongLong() : 0;
}

// The match's row, made or brought up to date; its old legs and teams are gone.
qint64 match_row(Transaction& t, const MatchKey& key, const MatchRecord& match) {
    const MatchSettings& s = match.settings;
    // On a uid already recorded the row is updated in place, so the match keeps its matches.id.
    QSqlQuery upsert = t.prepare(
        "INSERT INTO matches (uid, played_at, game, teams, in_rule, out_rule, cricket_variant, legs_to_win_set,"
        " sets_to_win_match, winner) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (uid) DO UPDATE SET played_at = excluded.played_at, game = excluded.game,"
        " teams = excluded.teams, in_rule = excluded.in_rule, out_rule = excluded.out_rule,"
        " cricket_variant = excluded.cricket_variant, legs_to_win_set = excluded.legs_to_win_set,"
        " sets_to_win_match = excluded.sets_to_win_match, winner = excluded.winner");
    // The values are bound in the order of the column list above.
    for (const QVariant& value :
         {QVariant(key.id), QVariant(key.started.toMSecsSinceEpoch()), QVariant(game_word(s.game)), QVariant(s.teams),
          QVariant(in_rule_word(s.in)), QVariant(out_rule_word(s.out)), QVariant(cricket_word(s.cricket)),
          QVariant(s.legs_to_win_set), QVariant(s.sets_to_win_match), QVariant(match.winner)})
        upsert.addBindValue(value);
    t.exec(upsert);
    // The id is read back by uid so the same code serves both a new row and an updated one. It is
    // 0 if anything failed, and the steps after that do not run because `t` is no longer ok.
    QSqlQuery find = t.prepare("SELECT id FROM matches WHERE uid = ?");
    find.addBindValue(key.id);
    const qint64 id = t.exec(find) && find.next() ? find.value(0).toLongLong() : 0;
    // Deleting the teams fires player_leaves_match; writing them again fires player_joins_match,
    // so re-recording leaves the counts right.
    QSqlQuery clear = t.prepare("DELETE FROM match_teams WHERE match_id = ?");
    clear.addBindValue(id);
    t.exec(clear);
    return id;
}

// Legs, visits and darts are numbered 1, 2, ... by their place in the record, which is the order
// the reader puts them back in. Writing stops at the first failed insert, and `t` keeps its error.
void write_legs(Transaction& t, qint64 match, const std::vector<LegRecord>& legs) {
    QSqlQuery leg_row = t.prepare(
        "INSERT INTO legs (match_id, number, set_number, leg_number, starter, winner, darts)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery visit_row = t.prepare(
        "INSERT INTO visits (leg_id, number, team, score_before, bust, won_leg, length, total, at_double)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery dart_row = t.prepare(
        "INSERT INTO darts (leg_id, visit, number, segment, face, scored, marks) VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (std::size_t l = 0; l < legs.size() && t.ok(); ++l) {
        const LegRecord& leg = legs[l];
        const int values[] = {int(l) + 1, leg.set_number, leg.leg_number, leg.starter, leg.winner, dart_count(leg)};
        leg_row.bindValue(0, match);
        // Every place is bound again for each leg, so no value carries over from the leg before.
        for (int i = 0; i < 6; ++i) leg_row.bindValue(i + 1, values[i]);
        if (!t.exec(leg_row)) return;
        // The new legs row's id is the key its visits and darts are written under.
        const qint64 leg_id = leg_row.lastInsertId().toLongLong();
        for (std::size_t v = 0; v < leg.visits.size(); ++v) {
            const Visit& visit = leg.visits[v];
            visit_row.bindValue(0, leg_id);
            visit_row.bindValue(1, int(v) + 1);
            visit_row.bindValue(2, visit.team);
            visit_row.bindValue(3, visit.score_before);
            visit_row.bindValue(4, int(visit.bust));
            visit_row.bindValue(5, int(visit.won_leg));
            visit_row.bindValue(6, visit.counted_darts());
            // A typed NULL marks a visit entered dart by dart; the reader treats a NULL total the
            // same way.
            visit_row.bindValue(7, visit.by_total ? QVariant(visit.total) : QVariant(QMetaType(QMetaType::Int)));
            visit_row.bindValue(8, visit.darts_at_double);
            if (!t.exec(visit_row)) return;
            for (std::size_t d = 0; d < visit.darts.size(); ++d) {
                const ThrownDart& dart = visit.darts[d];
                dart_row.bindValue(0, leg_id);
                dart_row.bindValue(1, int(v) + 1);
                dart_row.bindValue(2, int(d) + 1);
                dart_row.bindValue(3, segment_code(dart.dart.segment));
                dart_row.bindValue(4, dart.dart.number);
                dart_row.bindValue(5, dart.scored);
                dart_row.bindValue(6, dart.marks);
                if (!t.exec(dart_row)) return;
            }
        }
    }
}

}  // namespace

// Old legs and figures are deleted before the new ones are written, so a re-recorded match keeps
// no leg it no longer has. The figures are written only when everything before went through.
void write_match_darts(Transaction& t, qint64 match_id, const MatchRecord& match) {
    for (const char* table : {"legs", "match_figures"}) {
        QSqlQuery clear = t.prepare(QString("DELETE FROM %1 WHERE match_id = ?").arg(table));
        clear.addBindValue(match_id);
        t.exec(clear);
    }
    write_legs(t, match_id, match.legs);
    QSqlError figures_error;
    // write_match_figures works on the database, not on `t`. Its error is handed to fail() so the
    // commit fails with it.
    if (t.ok() && !write_match_figures(t.database(), match_id, match, &figures_error)) t.fail(figures_error);
}

// `broken` is cleared first, so it is true only when classify() calls the failed commit's error
// Broken. Any failure leaves the transaction uncommitted, and it rolls back, so no part of the
// match stays.
bool RecordsDatabase::write_match(const MatchKey& key, const MatchRecord& match, QString* error, bool* broken) {
    if (broken) *broken = false;
    if (access_ != RecordsAccess::ReadWrite) {
        if (error) *error = access_ == RecordsAccess::ReadOnly ? Tr::tr("the records are open for reading only")
                                                               : Tr::tr("the records are not open");
        return false;
    }
    Transaction t(connection());
    const qint64 id = match_row(t, key, match);
    QSqlQuery team_row = t.prepare("INSERT INTO match_teams (match_id, team, player_id) VALUES (?, ?, ?)");
    // Teams are numbered from 1, and the loop stops at the smaller of settings.teams and
    // kMaxTeams, or at the first failure.
    for (int team = 1; team <= match.settings.teams && team <= kMaxTeams && t.ok(); ++team) {
        const qint64 player = player_id(t, match.settings.names[team - 1]);
        team_row.bindValue(0, id);
        team_row.bindValue(1, team);
        team_row.bindValue(2, player);
        t.exec(team_row);
    }
    write_match_darts(t, id, match);
    // Fails if any step before failed, and reports the first error.
    if (t.commit()) return true;
    if (error) *error = describe(t.error());
    if (broken) *broken = classify(t.error()) == SqliteTrouble::Broken;
    return false;
}

}  // namespace quendel

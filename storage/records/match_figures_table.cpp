/*
 * Keeps each team's figures of a match in match_figures and reads them back for one player's
 * statistics. write_match_figures works the figures out from the darts with match_figures and
 * inserts one row per team through a single prepared statement. player_figures reads matches,
 * teams, names and figures in one joined query whose ORDER BY keeps each match's rows together,
 * and starts a new MatchFiguresRow whenever the match id changes. count_sets then fills sets_won
 * for the matches played in sets by reading the winners of their legs again.
 */
#include "records/match_figures_table.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <unordered_map>

#include "match_statistics.h"
#include "sets_and_legs.h"
#include "records/match_loading.h"
#include "records/sqlite_errors.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MatchFiguresTable)
};
}  // namespace

namespace quendel {

namespace {

// Counts only legs with a winner, so an unfinished leg (winner 0) is left out; the same count goes
// into every team's row as legs_played.
int legs_finished(const MatchRecord& match) {
    int legs = 0;
    for (const LegRecord& leg : match.legs) legs += leg.winner != 0 ? 1 : 0;
    return legs;
}

// Hands the query's error to the caller and returns false, so a failing step ends with a single
// return.
bool failed(const QSqlQuery& query, QSqlError* error) {
    *error = query.lastError();
    return false;
}

// The sets each team won in the player's matches played in sets, counted from the winners of
// their legs as the match itself counts them.
bool count_sets(QSqlDatabase db, std::int64_t player, std::vector<MatchFiguresRow>& rows, QString* error) {
    // Only matches with more than one set to win get an entry. Its record takes the row's settings
    // now and its legs from the query below, so sets_and_legs counts with the match's own rules.
    std::unordered_map<QString, MatchRecord> legs_of;  // by match key id
    for (const MatchFiguresRow& row : rows)
        if (row.settings.sets_to_win_match > 1) legs_of[row.key.id].settings = row.settings;
    // No match of the player is played in sets, so no query is run.
    if (legs_of.empty()) return true;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Legs come ordered by match and then by leg number, so each record holds its legs in the
    // order they were played.
    if (!q.prepare("SELECT m.uid, l.set_number, l.winner FROM legs l JOIN matches m ON m.id = l.match_id"
                   " WHERE m.sets_to_win_match > 1 AND m.id IN (SELECT match_id FROM match_teams WHERE player_id = ?)"
                   " ORDER BY l.match_id, l.number")) {
        if (error) *error = describe(q.lastError());
        return false;
    }
    q.addBindValue(qint64(player));
    if (!q.exec()) {
        if (error) *error = describe(q.lastError());
        return false;
    }
    while (q.next()) {
        const auto match = legs_of.find(q.value(0).toString());
        // A leg whose match has no entry in the map is skipped.
        if (match == legs_of.end()) continue;
        LegRecord leg;
        leg.set_number = q.value(1).toInt();
        leg.winner = q.value(2).toInt();
        match->second.legs.push_back(leg);
    }
    for (MatchFiguresRow& row : rows) {
        const auto match = legs_of.find(row.key.id);
        // Rows of matches not played in sets keep sets_won as it was.
        if (match != legs_of.end()) row.sets_won = sets_and_legs(match->second).sets;
    }
    return true;
}

}  // namespace

// The statement is prepared once and bound again for each team. Teams beyond kMaxTeams are never
// written, even when the settings give more.
bool write_match_figures(QSqlDatabase db, qint64 match_id, const MatchRecord& match, QSqlError* error) {
    const MatchFigures figures = match_figures(match);
    QSqlQuery row(db);
    if (!row.prepare("INSERT INTO match_figures (match_id, team, legs_played, darts, points, first_nine_darts,"
                     " first_nine_points, checkout_darts, legs_won, visits_100, visits_140, visits_180,"
                     " highest_finish, fewest_darts_won, marks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        return failed(row, error);
    const int legs = legs_finished(match);
    for (int team = 1; team <= match.settings.teams && team <= kMaxTeams; ++team) {
        const TeamFigures& f = figures.team(team);
        // The order follows the column list after match_id: team, then legs_played (the same for
        // every team), then the figures from darts to marks.
        const int values[] = {team, legs, f.darts, f.points, f.first_nine_darts, f.first_nine_points,
                              f.checkout_darts, f.legs_won, f.visits_100, f.visits_140, f.visits_180,
                              f.highest_finish, f.fewest_darts_won, f.marks};
        row.bindValue(0, match_id);
        // Position 0 is match_id, so values[i] is bound at i + 1.
        for (int i = 0; i < int(std::size(values)); ++i) row.bindValue(i + 1, values[i]);
        if (!row.exec()) return failed(row, error);
    }
    return true;
}

// Slots are numbered from 1, and player 0 never matches, so an empty slot is not taken for a
// player. Example: with players {7, 3}, player 3 gives 2 and player 9 gives 0.
int MatchFiguresRow::team_of(std::int64_t player) const {
    for (int slot = 0; slot < kMaxTeams; ++slot)
        if (players[slot] == player && player != 0) return slot + 1;
    return 0;
}

std::vector<MatchFiguresRow> RecordsDatabase::player_figures(std::int64_t player, QString* error) const {
    std::vector<MatchFiguresRow> rows;
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::vector<MatchFiguresRow>{};
    };
    // Only closed records are refused; records opened read-only can still be read.
    if (access_ == RecordsAccess::Closed) return fail(Tr::tr("the records are not open"));
    // One row per team of each of the player's matches, the teams of a match together.
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    // The LEFT JOIN keeps a team that has no figures row; its figure columns are then NULL and
    // read as 0.
    if (!q.prepare("SELECT m.id, m.uid, m.played_at, m.game, m.teams, m.in_rule, m.out_rule, m.cricket_variant,"
                   " m.legs_to_win_set, m.sets_to_win_match, m.winner, t.team, t.player_id, p.name,"
                   " f.legs_played, f.darts, f.points, f.first_nine_darts, f.first_nine_points, f.checkout_darts,"
                   " f.legs_won, f.visits_100, f.visits_140, f.visits_180, f.highest_finish, f.fewest_darts_won,"
                   " f.marks FROM matches m JOIN match_teams t ON t.match_id = m.id JOIN players p ON p.id = t.player_id"
                   " LEFT JOIN match_figures f ON f.match_id = t.match_id AND f.team = t.team"
                   " WHERE m.id IN (SELECT match_id FROM match_teams WHERE player_id = ?)"
                   " ORDER BY m.played_at DESC, m.id DESC, t.team"))
        return fail(describe(q.lastError()));
    q.addBindValue(qint64(player));
    if (!q.exec()) return fail(describe(q.lastError()));
    // Because a match's rows come together, a change of id starts the next record; -1 means no
    // record has been started yet.
    qint64 current = -1;
    while (q.next()) {
        if (q.value(0).toLongLong() != current) {
            current = q.value(0).toLongLong();
            MatchFiguresRow row;
            read_match_columns(q, row.key, row.settings);
            row.winner = q.value(10).toInt();
            rows.push_back(std::move(row));
        }
        MatchFiguresRow& row = rows.back();
        const int team = q.value(11).toInt();
        // A team number outside 1..kMaxTeams would index past the arrays, so that row is skipped;
        // its match's record is still kept.
        if (team < 1 || team > kMaxTeams) continue;
        row.players[team - 1] = q.value(12).toLongLong();
        row.settings.names[team - 1] = q.value(13).toString().toStdString();
        // Each team's row holds the same legs_played, so taking the largest keeps the value even
        // when one team's figures are NULL and read as 0.
        row.legs_played = std::max(row.legs_played, q.value(14).toInt());
        TeamFigures& f = row.figures.teams[team - 1];
        int* counts[] = {&f.darts, &f.points, &f.first_nine_darts, &f.first_nine_points, &f.checkout_darts,
                         &f.legs_won, &f.visits_100, &f.visits_140, &f.visits_180, &f.highest_finish,
                         &f.fewest_darts_won, &f.marks};
        // counts[i] reads column 15 + i: darts is at 15 and marks at 26, in the SELECT's order.
        for (int i = 0; i < int(std::size(counts)); ++i) *counts[i] = q.value(15 + i).toInt();
    }
    // When the sets query fails, count_sets has already set the error and the whole result is
    // dropped rather than returned without sets.
    if (!count_sets(connection(), player, rows, error)) return {};
    return rows;
}

}  // namespace quendel

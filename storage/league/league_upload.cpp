// Sending one match to the league's server: everything in one transaction, keyed by its uid, so
// a match is on the server whole or not at all, and never twice.
#include <QCoreApplication>
#include <QSqlQuery>

#include <algorithm>
#include <map>
#include <set>

#include "league/league_errors.h"
#include "league/league_server.h"
#include "league/server_transaction.h"
#include "records/records_names.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LeagueServer)
};
}  // namespace

namespace quendel {

namespace {

// A PostgreSQL array of numbers, as the text a statement's value casts from ("{1,2,3}").
template <typename Number>
QString array_of(const std::vector<Number>& numbers) {
    QStringList items;
    items.reserve(qsizetype(numbers.size()));
    for (Number n : numbers) items << QString::number(n);
    return "{" + items.join(',') + "}";
}

// The league's player of that name, made if new. Two boards making the same name at once: one
// waits for the other's row (the name is unique), then finds it.
qint64 player_of(ServerTransaction& t, const std::string& name) {
    QSqlQuery add = t.prepare("INSERT INTO players (name) VALUES (?) ON CONFLICT (name) DO NOTHING");
    t.exec(add, {QString::fromStdString(name)});
    QSqlQuery find = t.prepare("SELECT id FROM players WHERE name = ?");
    return t.exec(find, {QString::fromStdString(name)}) && find.next() ? find.value(0).toLongLong() : 0;
}

int counted_darts(const LegRecord& leg) {
    int darts = 0;
    for (const Visit& visit : leg.visits) darts += visit.counted_darts();
    return darts;
}

// Legs, visits and darts, a statement for each table whatever the match's length.
void write_legs(ServerTransaction& t, qint64 match_id, const MatchRecord& match) {
    if (match.legs.empty()) return;
    std::vector<int> number, set_number, leg_number, starter, winner, darts;
    for (std::size_t l = 0; l < match.legs.size(); ++l) {
        const LegRecord& leg = match.legs[l];
        number.push_back(int(l) + 1);
        set_number.push_back(leg.set_number);
        leg_number.push_back(leg.leg_number);
        starter.push_back(leg.starter);
        winner.push_back(leg.winner);
        darts.push_back(counted_darts(leg));
    }
    QSqlQuery legs = t.prepare(
        "INSERT INTO legs (match_id, number, set_number, leg_number, starter, winner, darts)"
        " SELECT ?, * FROM unnest(?::int[], ?::int[], ?::int[], ?::int[], ?::int[], ?::int[]) RETURNING id, number");
    if (!t.exec(legs, {match_id, array_of(number), array_of(set_number), array_of(leg_number), array_of(starter),
                       array_of(winner), array_of(darts)}))
        return;
    std::vector<qint64> leg_ids(match.legs.size());
    while (legs.next()) leg_ids[std::size_t(legs.value(1).toInt() - 1)] = legs.value(0).toLongLong();

    std::vector<qint64> v_leg, d_leg;
    std::vector<int> v_number, v_team, v_before, v_bust, v_won, v_length;
    std::vector<int> d_visit, d_number, d_segment, d_face, d_scored, d_marks;
    for (std::size_t l = 0; l < match.legs.size(); ++l) {
        const std::vector<Visit>& visits = match.legs[l].visits;
        for (std::size_t v = 0; v < visits.size(); ++v) {
            const Visit& visit = visits[v];
            v_leg.push_back(leg_ids[l]);
            v_number.push_back(int(v) + 1);
            v_team.push_back(visit.team);
            v_before.push_back(visit.score_before);
            v_bust.push_back(int(visit.bust));
            v_won.push_back(int(visit.won_leg));
            v_length.push_back(visit.counted_darts());
            for (std::size_t d = 0; d < visit.darts.size(); ++d) {
                const ThrownDart& dart = visit.darts[d];
                d_leg.push_back(leg_ids[l]);
                d_visit.push_back(int(v) + 1);
                d_number.push_back(int(d) + 1);
                d_segment.push_back(segment_code(dart.dart.segment));
                d_face.push_back(dart.dart.number);
                d_scored.push_back(dart.scored);
                d_marks.push_back(dart.marks);
            }
        }
    }
    if (!v_leg.empty()) {
        QSqlQuery visits = t.prepare(
            "INSERT INTO visits (leg_id, number, team, score_before, bust, won_leg, length) SELECT * FROM"
            " unnest(?::bigint[], ?::int[], ?::int[], ?::int[], ?::int[], ?::int[], ?::int[])");
        t.exec(visits, {array_of(v_leg), array_of(v_number), array_of(v_team), array_of(v_before), array_of(v_bust),
                        array_of(v_won), array_of(v_length)});
    }
    if (!d_leg.empty()) {
        QSqlQuery darts_row = t.prepare(
            "INSERT INTO darts (leg_id, visit, number, segment, face, scored, marks) SELECT * FROM"
            " unnest(?::bigint[], ?::int[], ?::int[], ?::int[], ?::int[], ?::int[], ?::int[])");
        t.exec(darts_row, {array_of(d_leg), array_of(d_visit), array_of(d_number), array_of(d_segment),
                           array_of(d_face), array_of(d_scored), array_of(d_marks)});
    }
}

}  // namespace

bool LeagueServer::upload(const MatchKey& key, const MatchRecord& match, bool* added, QString* error) {
    if (added) *added = false;
    if (access_ != LeagueAccess::ReadWrite) {
        if (error) *error = access_ == LeagueAccess::ReadOnly ? Tr::tr("the league server is read-only") : Tr::tr("not connected");
        return false;
    }
    const MatchSettings& s = match.settings;
    ServerTransaction t(connection());
    // The match's row first: a second board sending the same uid waits here for the first, and
    // then finds it there.
    QSqlQuery row = t.prepare(
        "INSERT INTO matches (uid, played_at, game, teams, in_rule, out_rule, cricket_variant, legs_to_win_set,"
        " sets_to_win_match, winner) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING RETURNING id");
    t.exec(row, {key.id, key.started.toMSecsSinceEpoch(), game_word(s.game), s.teams, in_rule_word(s.in),
                 out_rule_word(s.out), cricket_word(s.cricket), s.legs_to_win_set, s.sets_to_win_match,
                 match.winner});
    if (t.ok() && !row.next()) {  // already there
        t.rollback();
        return true;
    }
    const qint64 match_id = t.ok() ? row.value(0).toLongLong() : 0;
    // Players in the order of their names: two boards adding the same two never wait on each other.
    const int teams = std::clamp(s.teams, 0, kMaxTeams);
    std::set<std::string> names(s.names.begin(), s.names.begin() + teams);
    std::map<std::string, qint64> ids;
    for (const std::string& name : names) ids[name] = player_of(t, name);
    QSqlQuery team_row = t.prepare("INSERT INTO match_teams (match_id, team, player_id) VALUES (?, ?, ?)");
    for (int team = 1; team <= teams && t.ok(); ++team)
        t.exec(team_row, {match_id, team, ids[s.names[std::size_t(team - 1)]]});
    write_legs(t, match_id, match);
    if (t.commit()) {
        if (added) *added = true;
        return true;
    }
    if (error) *error = league_trouble(t.error());
    return false;
}

}  // namespace quendel

// Reading the league's matches from the server as a file from disk is read: every row checked
// before it is taken, a match with a row no board writes refused whole, with why.
#include <QCoreApplication>
#include <QSqlQuery>

#include <map>

#include "league/league_errors.h"
#include "league/league_server.h"
#include "match_rules.h"
#include "records/match_loading.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    // The LeagueServer context matches the QT_TRANSLATE_NOOP entries in kChecks, so
    // Tr::tr(check.why) finds their translations.
    Q_DECLARE_TR_FUNCTIONS(LeagueServer)
};
}  // namespace

namespace quendel {

namespace {

// Builds a PostgreSQL array literal bound as one parameter and cast with ?::bigint[]: ids 3 and 17
// give "{3,17}", and no ids give "{}".
QString id_array(const std::vector<qint64>& ids) {
    QStringList items;
    for (qint64 id : ids) items << QString::number(id);
    return "{" + items.join(',') + "}";
}

// Each check picks the matches (of the ids in $1) with a row out of what a board writes; why, in
// the player's language.
struct Check {
    const char* why;
    const char* sql;
};
// Each query returns the ids among $1 that fail its test; a match can fail several. The second
// query's %1 is filled in by fetch().
const Check kChecks[] = {
    {QT_TRANSLATE_NOOP("LeagueServer", "its rules are not a game's"),
     "SELECT id FROM matches WHERE id = ANY(?::bigint[]) AND (teams NOT BETWEEN 1 AND 4"
     " OR winner NOT BETWEEN 0 AND teams OR legs_to_win_set NOT BETWEEN 1 AND 99 OR sets_to_win_match NOT BETWEEN 1 AND 99"
     " OR game NOT IN ('Cricket', '301', '501') OR in_rule NOT IN ('Straight', 'Double', 'Master')"
     " OR out_rule NOT IN ('Straight', 'Double', 'Master') OR cricket_variant NOT IN ('Standard', 'CutThroat')"
     " OR char_length(uid) NOT BETWEEN 1 AND 64)"},
    {QT_TRANSLATE_NOOP("LeagueServer", "a player's name is empty or too long"),
     "SELECT t.match_id FROM match_teams t JOIN players p ON p.id = t.player_id WHERE t.match_id = ANY(?::bigint[])"
     " AND (char_length(p.name) NOT BETWEEN 1 AND %1 OR t.team NOT BETWEEN 1 AND 4)"},
    {QT_TRANSLATE_NOOP("LeagueServer", "its players do not match its teams"),
     "SELECT m.id FROM matches m WHERE m.id = ANY(?::bigint[])"
     " AND (SELECT count(*) FROM match_teams t WHERE t.match_id = m.id) <> m.teams"},
    {QT_TRANSLATE_NOOP("LeagueServer", "a leg is out of order or has a negative count"),
     "SELECT match_id FROM legs WHERE match_id = ANY(?::bigint[]) AND (number NOT BETWEEN 1 AND 1000"
     " OR set_number NOT BETWEEN 1 AND 1000 OR leg_number NOT BETWEEN 1 AND 1000 OR starter NOT BETWEEN 1 AND 4"
     " OR winner NOT BETWEEN 0 AND 4 OR darts NOT BETWEEN 0 AND 100000)"},
    {QT_TRANSLATE_NOOP("LeagueServer", "a visit is out of order or has a negative count"),
     "SELECT l.match_id FROM legs l JOIN visits v ON v.leg_id = l.id WHERE l.match_id = ANY(?::bigint[])"
     " AND (v.number NOT BETWEEN 1 AND 10000 OR v.team NOT BETWEEN 1 AND 4 OR v.score_before NOT BETWEEN 0 AND 100000"
     " OR v.bust NOT IN (0, 1) OR v.won_leg NOT IN (0, 1) OR v.length NOT BETWEEN 0 AND 3)"},
    {QT_TRANSLATE_NOOP("LeagueServer", "a dart is not one of the board's"),
     "SELECT l.match_id FROM legs l JOIN darts d ON d.leg_id = l.id WHERE l.match_id = ANY(?::bigint[])"
     " AND (d.number NOT BETWEEN 1 AND 3 OR d.segment NOT BETWEEN 0 AND 5 OR d.face NOT BETWEEN 0 AND 25"
     " OR d.scored NOT BETWEEN 0 AND 60 OR d.marks NOT BETWEEN 0 AND 3)"},
};

// Always returns false, so callers can write the error text and give up in one line.
bool failed(const QSqlQuery& q, QString* error) {
    if (error) *error = league_trouble(q.lastError());
    return false;
}

}  // namespace

std::optional<std::vector<std::pair<qint64, QString>>> LeagueServer::match_ids(QString* error) const {
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    // left() caps each uid at 64 characters as it is read.
    if (!q.prepare("SELECT id, left(uid, 64) FROM matches") || !q.exec()) {
        failed(q, error);
        return std::nullopt;
    }
    std::vector<std::pair<qint64, QString>> ids;
    while (q.next()) ids.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
    return ids;
}

std::optional<LeagueServer::Fetched> LeagueServer::fetch(const std::vector<qint64>& ids, QString* error) const {
    QSqlDatabase db = connection();
    Fetched fetched;
    // No ids: an empty result without opening a transaction.
    if (ids.empty()) return fetched;
    // One snapshot for the checks and the reading: a match checked is the match read.
    QSqlQuery begin(db);
    // REPEATABLE READ makes every query below see the same snapshot, and READ ONLY forbids writes
    // in it.
    if (!begin.exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")) {
        failed(begin, error);
        return std::nullopt;
    }
    // The destructor ends the transaction on every return, the error returns included.
    struct Ending {
        QSqlDatabase db;
        ~Ending() { QSqlQuery(db).exec("COMMIT"); }
    } ending{db};

    const QString wanted = id_array(ids);
    std::map<qint64, QString> bad;
    for (const Check& check : kChecks) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The name bound is four times kMaxNameLength characters, the same bound team_names()
        // uses.
        if (!q.prepare(QString(check.sql).replace("%1", QString::number(kMaxNameLength * 4)))) {
            failed(q, error);
            return std::nullopt;
        }
        q.addBindValue(wanted);
        if (!q.exec()) {
            failed(q, error);
            return std::nullopt;
        }
        while (q.next()) bad.emplace(q.value(0).toLongLong(), Tr::tr(check.why));
    }
    std::vector<qint64> good;
    // good keeps the callers' order of ids.
    for (qint64 id : ids)
        if (!bad.count(id)) good.push_back(id);
    if (!bad.empty()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The checks return only ids, so the uids of the refused matches are read here.
        if (!q.prepare("SELECT id, left(uid, 64) FROM matches WHERE id = ANY(?::bigint[])")) {
            failed(q, error);
            return std::nullopt;
        }
        std::vector<qint64> bad_ids;
        for (const auto& [id, why] : bad) bad_ids.push_back(id);
        q.addBindValue(id_array(bad_ids));
        if (!q.exec()) {
            failed(q, error);
            return std::nullopt;
        }
        while (q.next()) fetched.refused.emplace_back(q.value(1).toString(), bad.at(q.value(0).toLongLong()));
    }
    // Every match was refused: nothing to load.
    if (good.empty()) return fetched;
    QString why;
    // A non-empty why means loading failed, and the whole fetch gives nothing.
    fetched.matches = load_stored_matches(db, "SELECT id FROM matches WHERE id = ANY(?::bigint[])", {id_array(good)}, &why);
    if (!why.isEmpty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    return fetched;
}

std::optional<std::vector<LeagueServer::TeamName>> LeagueServer::team_names(QString* error) const {
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    if (!q.prepare("SELECT m.uid, t.team, p.name FROM match_teams t JOIN matches m ON m.id = t.match_id"
                   " JOIN players p ON p.id = t.player_id WHERE char_length(p.name) <= ?") ) {
        failed(q, error);
        return std::nullopt;
    }
    q.addBindValue(kMaxNameLength * 4);
    if (!q.exec()) {
        failed(q, error);
        return std::nullopt;
    }
    std::vector<TeamName> names;
    while (q.next()) names.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toString()});
    return names;
}

}  // namespace quendel

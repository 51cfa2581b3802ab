#include "records/csv_export.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QSqlQuery>

#include "records/csv_format.h"
#include "records/records_database.h"
#include "records/records_names.h"
#include "records/sqlite_errors.h"

namespace quendel {

namespace {

// The column the team of a row is named by, turned into its player's name.
QString name_of_team(const char* match, const char* team) {
    return QString("(SELECT p.name FROM match_teams t JOIN players p ON p.id = t.player_id"
                   " WHERE t.match_id = %1 AND t.team = %2)")
        .arg(match, team);
}

const QStringList kMatchColumns = {"match",     "played_at", "game",   "in",     "out",    "cricket",
                                   "legs_to_win_set", "sets_to_win_match", "teams", "team_1", "team_2",
                                   "team_3",    "team_4",    "winner", "winner_name", "legs"};
const QStringList kLegColumns = {"match", "leg", "set", "leg_in_set", "starter", "starter_name",
                                 "winner", "winner_name", "darts"};
const QStringList kDartColumns = {"match", "leg", "visit", "team", "player", "score_before", "dart",
                                  "hit", "segment", "number", "scored", "marks", "bust", "won_leg",
                                  "visit_darts"};

QString text(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

// A rule of the match as a column, empty where the game has no such rule.
QString rule_column(const char* column, bool cricket) {
    return QString("CASE WHEN m.game %1 'Cricket' THEN m.%2 END").arg(cricket ? "=" : "<>", column);
}

// A new file: empty, or only the byte-order mark.
bool open_csv(QSaveFile& file, const CsvOptions& options) {
    if (!file.open(QIODevice::WriteOnly)) return false;
    return !options.byte_order_mark || file.write("\xEF\xBB\xBF") == 3;
}

// Writes the header and one row per result row, each turned into fields by `fields`.
template <typename Fields>
bool write_file(const QSqlDatabase& db, const QString& path, const QStringList& header, const QString& sql,
                Fields fields, const CsvOptions& options, QString* error) {
    QSaveFile file(path);
    if (!open_csv(file, options)) {
        if (error) *error = QString("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        if (error) *error = describe(query.lastError());
        return false;
    }
    QByteArray chunk = csv_row(header);
    while (query.next()) {
        chunk += csv_row(fields(query));
        if (chunk.size() > (1 << 16)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    if (file.commit()) return true;
    if (error) *error = QString("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

}  // namespace

bool export_records_csv(const RecordsDatabase& database, const QString& folder, QString* error,
                        const CsvOptions& options) {
    if (database.access() == RecordsAccess::Closed) {
        if (error) *error = "the records are not open";
        return false;
    }
    const QSqlDatabase db = database.connection();
    const QDir dir(folder);

    const QString matches_sql =
        QString("SELECT m.uid, m.played_at, m.game, %6, %7, %8, m.legs_to_win_set,"
                " m.sets_to_win_match, m.teams, %1, %2, %3, %4, m.winner, %5,"
                " (SELECT count(*) FROM legs WHERE match_id = m.id) FROM matches m ORDER BY m.played_at, m.id")
            .arg(name_of_team("m.id", "1"), name_of_team("m.id", "2"), name_of_team("m.id", "3"),
                 name_of_team("m.id", "4"), name_of_team("m.id", "m.winner"), rule_column("in_rule", false),
                 rule_column("out_rule", false), rule_column("cricket_variant", true));
    const bool matches_ok = write_file(
        db, dir.filePath(kMatchesCsv), kMatchColumns, matches_sql,
        [](const QSqlQuery& q) {
            QStringList row;
            for (int i = 0; i < 16; ++i) row << text(q.value(i));
            row[1] = QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong(), Qt::UTC).toString(Qt::ISODateWithMs);
            return row;
        },
        options, error);
    if (!matches_ok) return false;

    const QString legs_sql =
        QString("SELECT m.uid, l.number, l.set_number, l.leg_number, l.starter, %1, l.winner, %2, l.darts"
                " FROM legs l JOIN matches m ON m.id = l.match_id ORDER BY m.played_at, m.id, l.number")
            .arg(name_of_team("m.id", "l.starter"), name_of_team("m.id", "l.winner"));
    const bool legs_ok = write_file(
        db, dir.filePath(kLegsCsv), kLegColumns, legs_sql,
        [](const QSqlQuery& q) {
            QStringList row;
            for (int i = 0; i < 9; ++i) row << text(q.value(i));
            return row;
        },
        options, error);
    if (!legs_ok) return false;

    // Match by match: one query over all darts would sort two million rows; each match's own is
    // small, and its players' names are looked up once.
    QSaveFile file(dir.filePath(kDartsCsv));
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!open_csv(file, options))
        return fail(QString("%1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    QSqlQuery matches(db);
    matches.setForwardOnly(true);
    QSqlQuery names(db);
    QSqlQuery darts(db);
    if (!matches.exec("SELECT id, uid FROM matches ORDER BY played_at, id") ||
        !names.prepare("SELECT t.team, p.name FROM match_teams t JOIN players p ON p.id = t.player_id"
                       " WHERE t.match_id = ?") ||
        !darts.prepare("SELECT l.number, v.number, v.team, v.score_before, d.number, d.segment, d.face, d.scored,"
                       " d.marks, v.bust, v.won_leg, v.length FROM legs l JOIN visits v ON v.leg_id = l.id"
                       " LEFT JOIN darts d ON d.leg_id = v.leg_id AND d.visit = v.number"
                       " WHERE l.match_id = ? ORDER BY l.number, v.number, d.number"))
        return fail(describe(matches.lastError().isValid() ? matches.lastError()
                             : names.lastError().isValid() ? names.lastError() : darts.lastError()));
    darts.setForwardOnly(true);
    QByteArray chunk = csv_row(kDartColumns);
    while (matches.next()) {
        const QVariant match_id = matches.value(0);
        const QString uid = matches.value(1).toString();
        QString team_names[kMaxTeams + 1];
        names.addBindValue(match_id);
        if (!names.exec()) return fail(describe(names.lastError()));
        while (names.next()) {
            const int team = names.value(0).toInt();
            if (team >= 1 && team <= kMaxTeams) team_names[team] = names.value(1).toString();
        }
        darts.addBindValue(match_id);
        if (!darts.exec()) return fail(describe(darts.lastError()));
        while (darts.next()) {
            const int team = darts.value(2).toInt();
            // A visit passed before its first dart is a row of its own, its dart's fields empty.
            const bool entered = !darts.value(4).isNull();
            const Dart dart{segment_from_code(darts.value(5).toInt()), darts.value(6).toInt()};
            chunk += csv_row({uid, text(darts.value(0)), text(darts.value(1)), QString::number(team),
                              team >= 1 && team <= kMaxTeams ? team_names[team] : QString(), text(darts.value(3)),
                              text(darts.value(4)), entered ? QString::fromStdString(dart.short_name()) : QString(),
                              entered ? segment_word(dart.segment) : QString(),
                              entered ? QString::number(dart.number) : QString(), text(darts.value(7)),
                              text(darts.value(8)), text(darts.value(9)), text(darts.value(10)),
                              text(darts.value(11))});
        }
        if (chunk.size() > (1 << 16)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    if (matches.lastError().isValid()) return fail(describe(matches.lastError()));
    file.write(chunk);
    if (!file.commit())
        return fail(QString("%1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    return true;
}

}  // namespace quendel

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
                                  "hit", "segment", "number", "scored", "marks", "bust", "won_leg"};

QString text(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

// Writes the header and one row per result row, each turned into fields by `fields`.
template <typename Fields>
bool write_file(const QSqlDatabase& db, const QString& path, const QStringList& header, const QString& sql,
                Fields fields, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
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

bool export_records_csv(const RecordsDatabase& database, const QString& folder, QString* error) {
    if (database.access() == RecordsAccess::Closed) {
        if (error) *error = "the records are not open";
        return false;
    }
    const QSqlDatabase db = database.connection();
    const QDir dir(folder);

    const QString matches_sql =
        QString("SELECT m.uid, m.played_at, m.game, m.in_rule, m.out_rule, m.cricket_variant, m.legs_to_win_set,"
                " m.sets_to_win_match, m.teams, %1, %2, %3, %4, m.winner, %5,"
                " (SELECT count(*) FROM legs WHERE match_id = m.id) FROM matches m ORDER BY m.played_at, m.id")
            .arg(name_of_team("m.id", "1"), name_of_team("m.id", "2"), name_of_team("m.id", "3"),
                 name_of_team("m.id", "4"), name_of_team("m.id", "m.winner"));
    const bool matches_ok = write_file(
        db, dir.filePath(kMatchesCsv), kMatchColumns, matches_sql,
        [](const QSqlQuery& q) {
            QStringList row;
            for (int i = 0; i < 16; ++i) row << text(q.value(i));
            row[1] = QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong(), Qt::UTC).toString(Qt::ISODateWithMs);
            return row;
        },
        error);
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
        error);
    if (!legs_ok) return false;

    const QString darts_sql =
        QString("SELECT m.uid, l.number, v.number, v.team, %1, v.score_before, d.number, d.segment, d.face,"
                " d.scored, d.marks, v.bust, v.won_leg"
                " FROM matches m JOIN legs l ON l.match_id = m.id JOIN visits v ON v.leg_id = l.id"
                " JOIN darts d ON d.leg_id = v.leg_id AND d.visit = v.number"
                " ORDER BY m.played_at, m.id, l.number, v.number, d.number")
            .arg(name_of_team("m.id", "v.team"));
    return write_file(
        db, dir.filePath(kDartsCsv), kDartColumns, darts_sql,
        [](const QSqlQuery& q) {
            const Dart dart{segment_from_code(q.value(7).toInt()), q.value(8).toInt()};
            return QStringList{text(q.value(0)), text(q.value(1)), text(q.value(2)), text(q.value(3)),
                               text(q.value(4)), text(q.value(5)), text(q.value(6)),
                               QString::fromStdString(dart.short_name()), segment_word(dart.segment),
                               text(q.value(8)), text(q.value(9)), text(q.value(10)),
                               text(q.value(11)), text(q.value(12))};
        },
        error);
}

}  // namespace quendel

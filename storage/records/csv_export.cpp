#include "records/csv_export.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QDir>
#include <QSaveFile>
#include <QSqlQuery>

#include "records/csv_format.h"
#include "records/records_database.h"
#include "records/records_names.h"
#include "records/sqlite_errors.h"

#include <charconv>

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CsvExport)
};
}  // namespace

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
                                  "visit_darts", "visit_total"};

QString text(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

// A rule of the match as a column, empty where the game has no such rule.
QString rule_column(const char* column, bool cricket) {
    return QString("CASE WHEN m.game %1 'Cricket' THEN m.%2 END").arg(cricket ? "=" : "<>", column);
}

// How far the export has come, each match counted once in each file; false once it is stopped.
struct Steps {
    const CsvProgress& progress;
    qint64 total = 0;
    qint64 done = 0;

    bool next() {
        ++done;
        return !progress || progress(done, total);
    }
};

// One record appended to a chunk field by field, ended by CRLF when it goes out of scope.
class CsvRecord {
public:
    explicit CsvRecord(QByteArray& out) : out_(out) {}
    ~CsvRecord() { out_ += "\r\n"; }
    CsvRecord(const CsvRecord&) = delete;
    CsvRecord& operator=(const CsvRecord&) = delete;

    // Fields already in CSV form (csv_field), or several of them joined by commas.
    CsvRecord& bytes(const QByteArray& fields) {
        separate();
        out_ += fields;
        return *this;
    }
    CsvRecord& number(qint64 value) {
        separate();
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_.append(digits, end - digits);
        return *this;
    }
    // A whole number of the database, empty when NULL.
    CsvRecord& value(const QVariant& value) { return value.isNull() ? bytes({}) : number(value.toLongLong()); }

private:
    void separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    QByteArray& out_;
    bool first_ = true;
};

const char* const kCancelled = QT_TRANSLATE_NOOP("CsvExport", "the export was cancelled");

QString file_error(const QSaveFile& file) {
    return QString("%1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
}

// A new file under a temporary name beside the old one: empty, or only the byte-order mark.
bool open_csv(QSaveFile& file, const CsvOptions& options, QString* error) {
    if (file.open(QIODevice::WriteOnly) && (!options.byte_order_mark || file.write("\xEF\xBB\xBF") == 3)) return true;
    if (error) *error = file_error(file);
    return false;
}

// Writes the header and one row per result row, each turned into fields by `fields`; a step is
// told each time the match (column 0) changes, as the rows come ordered by match.
template <typename Fields>
bool write_rows(QSaveFile& file, const QSqlDatabase& db, const QStringList& header, const QString& sql,
                Fields fields, Steps& steps, QString* error) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        if (error) *error = describe(query.lastError());
        return false;
    }
    QByteArray chunk = csv_row(header);
    QVariant match;
    while (query.next()) {
        if (query.value(0) != match) {
            match = query.value(0);
            if (!steps.next()) {
                if (error) *error = Tr::tr(kCancelled);
                return false;
            }
        }
        chunk += csv_row(fields(query));
        if (chunk.size() > (1 << 16)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    if (query.lastError().isValid()) {
        if (error) *error = describe(query.lastError());
        return false;
    }
    file.write(chunk);
    return true;
}

}  // namespace

bool export_records_csv(const RecordsDatabase& database, const QString& folder, QString* error,
                        const CsvOptions& options, const CsvProgress& progress) {
    if (database.access() == RecordsAccess::Closed) {
        if (error) *error = Tr::tr("the records are not open");
        return false;
    }
    const QSqlDatabase db = database.connection();
    const QDir dir(folder);
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // All three are written before any replaces its old file.
    QSaveFile matches_file(dir.filePath(kMatchesCsv)), legs_file(dir.filePath(kLegsCsv)),
        darts_file(dir.filePath(kDartsCsv));
    for (QSaveFile* file : {&matches_file, &legs_file, &darts_file})
        if (!open_csv(*file, options, error)) return false;

    QSqlQuery count(db);
    if (!count.exec("SELECT count(*) FROM matches") || !count.next()) return fail(describe(count.lastError()));
    Steps steps{progress, 3 * count.value(0).toLongLong()};

    const QString matches_sql =
        QString("SELECT m.uid, m.played_at, m.game, %6, %7, %8, m.legs_to_win_set,"
                " m.sets_to_win_match, m.teams, %1, %2, %3, %4, m.winner, %5,"
                " (SELECT count(*) FROM legs WHERE match_id = m.id) FROM matches m ORDER BY m.played_at, m.id")
            .arg(name_of_team("m.id", "1"), name_of_team("m.id", "2"), name_of_team("m.id", "3"),
                 name_of_team("m.id", "4"), name_of_team("m.id", "m.winner"), rule_column("in_rule", false),
                 rule_column("out_rule", false), rule_column("cricket_variant", true));
    const bool matches_ok = write_rows(
        matches_file, db, kMatchColumns, matches_sql,
        [](const QSqlQuery& q) {
            QStringList row;
            for (int i = 0; i < 16; ++i) row << text(q.value(i));
            row[1] = QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong(), Qt::UTC).toString(Qt::ISODateWithMs);
            return row;
        },
        steps, error);
    if (!matches_ok) return false;

    const QString legs_sql =
        QString("SELECT m.uid, l.number, l.set_number, l.leg_number, l.starter, %1, l.winner, %2, l.darts"
                " FROM legs l JOIN matches m ON m.id = l.match_id ORDER BY m.played_at, m.id, l.number")
            .arg(name_of_team("m.id", "l.starter"), name_of_team("m.id", "l.winner"));
    const bool legs_ok = write_rows(
        legs_file, db, kLegColumns, legs_sql,
        [](const QSqlQuery& q) {
            QStringList row;
            for (int i = 0; i < 9; ++i) row << text(q.value(i));
            return row;
        },
        steps, error);
    if (!legs_ok) return false;
    steps.done = steps.total / 3 * 2;  // a match without legs has no row there

    // Match by match: one query over all darts would sort two million rows; each match's own is
    // small, and its players' names are looked up once.
    QSqlQuery matches(db);
    matches.setForwardOnly(true);
    QSqlQuery names(db);
    QSqlQuery darts(db);
    if (!matches.exec("SELECT id, uid FROM matches ORDER BY played_at, id") ||
        !names.prepare("SELECT t.team, p.name FROM match_teams t JOIN players p ON p.id = t.player_id"
                       " WHERE t.match_id = ?") ||
        !darts.prepare("SELECT l.number, v.number, v.team, v.score_before, d.number, d.segment, d.face, d.scored,"
                       " d.marks, v.bust, v.won_leg, v.length, v.total FROM legs l JOIN visits v ON v.leg_id = l.id"
                       " LEFT JOIN darts d ON d.leg_id = v.leg_id AND d.visit = v.number"
                       " WHERE l.match_id = ? ORDER BY l.number, v.number, d.number"))
        return fail(describe(matches.lastError().isValid() ? matches.lastError()
                             : names.lastError().isValid() ? names.lastError() : darts.lastError()));
    darts.setForwardOnly(true);
    // Two million rows: each is appended field by field, its dart's three texts made once per
    // kind of dart, its match's and players' once per match.
    QHash<int, QByteArray> dart_texts;  // by segment code and number: "hit,segment,number"
    QByteArray chunk = csv_row(kDartColumns);
    while (matches.next()) {
        if (!steps.next()) return fail(Tr::tr(kCancelled));
        const QVariant match_id = matches.value(0);
        const QByteArray uid = csv_field(matches.value(1).toString());
        QByteArray team_names[kMaxTeams + 1];
        names.addBindValue(match_id);
        if (!names.exec()) return fail(describe(names.lastError()));
        while (names.next()) {
            const int team = names.value(0).toInt();
            if (team >= 1 && team <= kMaxTeams) team_names[team] = csv_field(names.value(1).toString());
        }
        darts.addBindValue(match_id);
        if (!darts.exec()) return fail(describe(darts.lastError()));
        while (darts.next()) {
            const int team = darts.value(2).toInt();
            CsvRecord row(chunk);
            row.bytes(uid).value(darts.value(0)).value(darts.value(1)).number(team);
            row.bytes(team >= 1 && team <= kMaxTeams ? team_names[team] : QByteArray()).value(darts.value(3));
            // A visit passed before its first dart is a row of its own, its dart's fields empty.
            const QVariant number = darts.value(4);
            row.value(number);
            if (number.isNull()) {
                row.bytes({}).bytes({}).bytes({});
            } else {
                const int code = darts.value(5).toInt(), face = darts.value(6).toInt();
                QByteArray& texts = dart_texts[code * 256 + face];
                if (texts.isEmpty()) {
                    const Dart dart{segment_from_code(code), face};
                    texts = csv_field(QString::fromStdString(dart.short_name())) + ',' +
                            csv_field(segment_word(dart.segment)) + ',' + QByteArray::number(dart.number);
                }
                row.bytes(texts);
            }
            row.value(darts.value(7)).value(darts.value(8)).value(darts.value(9)).value(darts.value(10));
            row.value(darts.value(11));
            // A visit entered as its total: one row, no dart, its total here.
            row.value(darts.value(12));
        }
        if (chunk.size() > (1 << 16)) {
            darts_file.write(chunk);
            chunk.clear();
        }
    }
    if (matches.lastError().isValid()) return fail(describe(matches.lastError()));
    darts_file.write(chunk);
    for (QSaveFile* file : {&matches_file, &legs_file, &darts_file})
        if (!file->commit()) return fail(file_error(*file));
    return true;
}

}  // namespace quendel

// The records keep every visit with the darts entered and the darts it counts, and their figures,
// the CSV export and a database of the version before (which counted only the darts entered and
// kept no visit passed before its first dart) all follow the count leagues keep.
#include <QDir>

#include <map>

#include "records/csv_export.h"
#include "records/csv_format.h"
#include "records/records_schema.h"
#include "whole_visits_match.h"

#include "records_fixture.h"

using namespace quendel;
using namespace quendel::testing;

namespace {

constexpr int kAnna = 1, kBen = 2;
const char* const kId = "whole-visits";

class WholeVisitsRecords : public RecordsTest {
protected:
    void SetUp() override { ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite); }

    // The figures the database keeps for the match, team by team.
    MatchFigures kept_figures() {
        const auto anna = db.find_player("Anna");
        EXPECT_TRUE(anna);
        if (!anna) return {};
        const std::vector<MatchFiguresRow> rows = db.player_figures(anna->id);
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? MatchFigures{} : rows[0].figures;
    }

    // One of the file's columns, row by row, by its header.
    static QStringList column(const std::vector<QStringList>& table, const QString& name) {
        QStringList values;
        const qsizetype at = table.at(0).indexOf(name);
        EXPECT_GE(at, 0) << name.toStdString();
        for (std::size_t row = 1; row < table.size() && at >= 0; ++row) values << table[row].at(at);
        return values;
    }

    std::vector<QStringList> read_csv(const char* file) {
        QFile f(QDir(dir.path()).filePath(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        std::vector<QStringList> rows;
        // The names of this match hold no comma, quote or line break: plain splitting reads it.
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (!line.trimmed().isEmpty()) rows.push_back(QString::fromUtf8(line.trimmed()).split(','));
        }
        return rows;
    }

    const MatchRecord played = whole_visits_match().record();
    RecordsDatabase db;
};

TEST_F(WholeVisitsRecords, EveryVisitIsKeptWithItsDartsAndItsLength) {
    ASSERT_TRUE(db.write_match(key_at(kId, "2026-12-01T20:00:00.000Z"), played));
    EXPECT_EQ(db.match(kId)->match, played);

    RawConnection raw(path(), "check");
    // 9 visits; darts entered 3 + 1 + 0 + 3 + 3 + 1 + 2 + 0 + 2 = 15; counted 8 * 3 + 2 = 26.
    EXPECT_EQ(raw.value("SELECT count(*) FROM visits").toInt(), 9);
    EXPECT_EQ(raw.value("SELECT count(*) FROM darts").toInt(), 15);
    EXPECT_EQ(raw.value("SELECT sum(length) FROM visits").toInt(), 26);
    EXPECT_EQ(raw.value("SELECT darts FROM legs").toInt(), 26);

    const MatchFigures kept = kept_figures();
    EXPECT_EQ(kept.team(kAnna), whole_visits_anna());
    EXPECT_EQ(kept.team(kBen), whole_visits_ben());
}

TEST_F(WholeVisitsRecords, TheCsvCountsEachVisitAsTheRecordsDo) {
    ASSERT_TRUE(db.write_match(key_at(kId, "2026-12-01T20:00:00.000Z"), played));
    ASSERT_TRUE(export_records_csv(db, dir.path()));

    EXPECT_EQ(column(read_csv(kLegsCsv), "darts"), QStringList{"26"});

    // One row per dart and one per pass; a visit's length on each of its rows.
    const std::vector<QStringList> darts = read_csv(kDartsCsv);
    ASSERT_EQ(darts.size(), 1u + 15 + 2);
    const QStringList visits = column(darts, "visit");
    const QStringList teams = column(darts, "team");
    const QStringList lengths = column(darts, "visit_darts");
    const QStringList scored = column(darts, "scored");
    std::map<int, int> counted, points;
    QString last_visit;
    for (qsizetype row = 0; row < visits.size(); ++row) {
        const int team = teams[row].toInt();
        if (visits[row] != last_visit) counted[team] += lengths[row].toInt();
        last_visit = visits[row];
        points[team] += scored[row].toInt();  // a pass's empty field adds nothing
    }
    EXPECT_EQ(counted[kAnna], whole_visits_anna().darts);
    EXPECT_EQ(counted[kBen], whole_visits_ben().darts);
    EXPECT_EQ(points[kAnna], whole_visits_anna().points);
    EXPECT_EQ(points[kBen], whole_visits_ben().points);
    // Anna's pass (visit 3) and Ben's (visit 8), their dart fields empty.
    const QStringList hits = column(darts, "hit");
    QStringList passes;
    for (qsizetype row = 0; row < hits.size(); ++row) {
        if (hits[row].isEmpty()) passes << visits[row] + "/" + teams[row] + "/" + lengths[row];
    }
    EXPECT_EQ(passes, (QStringList{"3/1/3", "8/2/3"}));
}

// A database of the version before: every visit its darts entered, no passes, and the figures
// worked out from that. Opening it brings back the passes, counts every visit whole and works
// the figures out again.
TEST_F(WholeVisitsRecords, ADatabaseOfTheVersionBeforeIsCountedAgainWhenOpened) {
    ASSERT_TRUE(db.write_match(key_at(kId, "2026-12-01T20:00:00.000Z"), as_kept_before(played)));
    ASSERT_TRUE(db.write_match(key_at("cricket", "2026-12-02T20:00:00.000Z"), scripted_cricket_match()));
    db.close();
    {
        RawConnection raw(path());
        back_to_version_3(raw);
        raw.exec("ALTER TABLE visits DROP COLUMN length");
        raw.exec("PRAGMA user_version = 2");
        // As that version kept it: Anna 10 darts, Ben 5; 13 visits, a leg of 15 darts.
        EXPECT_EQ(raw.value("SELECT darts FROM match_figures f JOIN matches m ON m.id = f.match_id"
                            " WHERE m.uid = 'whole-visits' AND f.team = 1")
                      .toInt(),
                  10);
        EXPECT_EQ(raw.value("SELECT count(*) FROM visits v JOIN legs l ON l.id = v.leg_id"
                            " JOIN matches m ON m.id = l.match_id WHERE m.uid = 'whole-visits'")
                      .toInt(),
                  7);
    }
    QString message;
    ASSERT_EQ(db.open(path(), RecordsDatabase::Mode::ReadWrite, &message), RecordsAccess::ReadWrite);
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();

    EXPECT_EQ(db.match(kId)->match, played);
    const MatchFigures kept = kept_figures();
    EXPECT_EQ(kept.team(kAnna), whole_visits_anna());
    EXPECT_EQ(kept.team(kBen), whole_visits_ben());
    // The Cricket match had its pass kept already; every visit of it that did not win is three darts.
    EXPECT_EQ(db.match("cricket")->match, scripted_cricket_match());

    RawConnection raw(path(), "check");
    EXPECT_EQ(raw.value("PRAGMA user_version").toInt(), kRecordsSchemaVersion);
    EXPECT_EQ(raw.value("SELECT l.darts FROM legs l JOIN matches m ON m.id = l.match_id WHERE m.uid = 'whole-visits'")
                  .toInt(),
              26);
}

// A database of the version before that is damaged is moved aside as any damaged file is: the
// upgrade never reads half a file.
TEST_F(WholeVisitsRecords, ADamagedDatabaseOfTheVersionBeforeIsMovedAsideNotUpgraded) {
    ASSERT_TRUE(db.write_match(key_at(kId, "2026-12-01T20:00:00.000Z"), as_kept_before(played)));
    db.close();
    {
        RawConnection raw(path());
        back_to_version_3(raw);
        raw.exec("ALTER TABLE visits DROP COLUMN length");
        raw.exec("PRAGMA user_version = 2");
        raw.exec("PRAGMA journal_mode = DELETE");  // everything in the file itself
    }
    QByteArray bytes = file_bytes(path());
    ASSERT_GT(bytes.size(), 4096);
    for (qsizetype at = 4096; at < bytes.size(); ++at) bytes[at] = char(0xA5);  // every page but the first
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString message;
    ASSERT_EQ(db.open(path(), RecordsDatabase::Mode::ReadWrite, &message), RecordsAccess::ReadWrite);
    EXPECT_TRUE(message.contains("was kept as")) << message.toStdString();
    const QString aside = path() + ".broken-" + QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(file_bytes(aside), bytes) << "the damaged file is kept as it was";
    EXPECT_EQ(db.match_count(), 0);
}

}  // namespace

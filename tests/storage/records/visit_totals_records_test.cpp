// A visit entered as its total is kept as a visit of that total and its darts used, with no
// darts of its own: in the database, read back, in the figures, in the CSV, and in a match that
// waits to be recorded. A database of the version before reads on.
#include <QDir>

#include "match/match_play.h"
#include "records/csv_export.h"
#include "records/pending_match_text.h"

#include "records_fixture.h"

using namespace quendel;

namespace {

const char* const kId = "totals";

// 301, straight out: Anna =180, Ben T20 5 1, Anna =121 in three darts.
MatchRecord totals_match() {
    MatchSettings settings;
    settings.game = GameType::Game301;
    settings.names[0] = "Anna";
    settings.names[1] = "Ben";
    MatchPlay play(settings);
    EXPECT_TRUE(play.enter_total({180, 3, 0}));
    for (const Dart& dart : {Dart::treble(20), Dart::single(5), Dart::single(1)}) EXPECT_TRUE(play.throw_dart(dart));
    EXPECT_TRUE(play.enter_total({121, 3, 0}));
    EXPECT_TRUE(play.won());
    return play.record();
}

class TotalsRecords : public RecordsTest {
protected:
    void SetUp() override {
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
        ASSERT_TRUE(db.write_match(key_at(kId, "2026-12-13T20:00:00.000Z"), played));
    }
    const MatchRecord played = totals_match();
    RecordsDatabase db;
};

TEST_F(TotalsRecords, AreKeptAsVisitsOfTheirTotalAndDartsUsed) {
    EXPECT_EQ(db.match(kId)->match, played);
    RawConnection raw(path(), "check");
    EXPECT_EQ(raw.value("SELECT group_concat(coalesce(total, '-') || '/' || length, ' ') FROM"
                        " (SELECT total, length FROM visits ORDER BY number)")
                  .toString(),
              "180/3 -/3 121/3");
    EXPECT_EQ(raw.value("SELECT count(*) FROM darts").toInt(), 3);  // Ben's alone
    EXPECT_EQ(raw.value("SELECT sum(length) FROM visits v JOIN legs l ON l.id = v.leg_id WHERE v.team = 1").toInt(), 6);
    EXPECT_EQ(raw.value("SELECT darts || ' ' || points || ' ' || legs_won FROM match_figures WHERE team = 1").toString(),
              "6 301 1");
}

TEST_F(TotalsRecords, TheCsvHasARowForEachTotalWithItsTotal) {
    ASSERT_TRUE(export_records_csv(db, dir.path()));
    QFile file(QDir(dir.path()).filePath(kDartsCsv));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty()) rows << QString::fromUtf8(line.trimmed());
    }
    ASSERT_EQ(rows.size(), 1 + 1 + 3 + 1);
    EXPECT_TRUE(rows[0].endsWith(",visit_darts,visit_total"));
    EXPECT_EQ(rows[1], QString("%1,1,1,1,Anna,301,,,,,,,0,0,3,180").arg(kId));
    EXPECT_EQ(rows[2], QString("%1,1,2,2,Ben,301,1,T20,Treble,20,60,0,0,0,3,").arg(kId));
    EXPECT_EQ(rows[5], QString("%1,1,3,1,Anna,121,,,,,,,0,1,3,121").arg(kId));
}

TEST_F(TotalsRecords, AMatchWaitingToBeRecordedKeepsThemAndABrokenTotalIsSaid) {
    const PendingMatch pending{key_at(kId, "2026-12-13T20:00:00.000Z"), played};
    const QByteArray text = pending_match_text(pending);
    EXPECT_EQ(pending_match_from_text(text), pending);
    QByteArray broken = text;
    broken.replace("\"total\": 180", "\"total\": 999");
    ASSERT_NE(broken, text);
    QString why;
    EXPECT_FALSE(pending_match_from_text(broken, &why));
    EXPECT_EQ(why, "total is out of range");
}

}  // namespace

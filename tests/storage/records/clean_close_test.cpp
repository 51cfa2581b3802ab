// The records are read whole only when there is a reason to doubt them: the recorder before did
// not end cleanly, or the players ask for it. Otherwise an open reads their header and layout.
#include <QDir>
#include <QProcess>

#include "page_damage.h"
#include "records_fixture.h"

using namespace quendel;

namespace {

class CleanCloseTest : public RecordsTest {
protected:
    QString mark() const { return RecordsDatabase::clean_close_mark(path()); }
    // Records from an earlier run of the program, its recorder closed cleanly or not.
    void earlier_run(bool clean) {
        if (!clean) {
            // A process of its own that ends without closing anything, as a crash would.
            QProcess left_open;
            left_open.start(QUENDEL_RECORDS_LEFT_OPEN, {path(), "30"});
            ASSERT_TRUE(left_open.waitForFinished(60000));
            ASSERT_EQ(left_open.exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(left_open.exitCode(), 0) << left_open.readAllStandardError().toStdString();
            // Its write-ahead log folded into the file by a connection of another program,
            // which leaves no mark: the damage below lands on pages the file holds.
            RawConnection raw(path());
            raw.value("SELECT count(*) FROM matches");
        } else {
            MatchRecorder recorder(path());
            for (int n = 0; n < 30; ++n)
                recorder.record(key_at(qPrintable(QString::number(n)), "2026-01-01T10:00:00.000Z"), scripted_501_match());
            recorder.flush();
            ASSERT_EQ(recorder.waiting(), 0);
        }
        ASSERT_EQ(QFileInfo::exists(mark()), clean);
    }
    QString aside() const { return path() + ".broken-" + QDate::currentDate().toString(Qt::ISODate); }
};

// Each open of the recorder's kind, and what it read: a file it did not close cleanly is read whole.
TEST_F(CleanCloseTest, TheRecordersOpenReadsTheFileWholeOnlyAfterAnEndThatWasNotClean) {
    {
        RecordsDatabase db;
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
        ASSERT_TRUE(db.write_match(key_at("m", "2026-01-01T10:00:00.000Z"), scripted_501_match()));
    }
    RecordsDatabase::Options recorders;
    recorders.keeps_clean_close_mark = true;
    RecordsDatabase db(recorders);
    const struct {
        const char* what;
        bool clean_before;
        RecordsDatabase::Check check;
        bool whole;
    } cases[] = {
        {"never closed cleanly", false, RecordsDatabase::Check::Quick, true},
        {"closed cleanly", true, RecordsDatabase::Check::Quick, false},
        {"closed cleanly, the whole check asked for", true, RecordsDatabase::Check::Whole, true},
        {"closed, not cleanly", false, RecordsDatabase::Check::Quick, true},
        {"closed cleanly again", true, RecordsDatabase::Check::Quick, false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(db.open(path(), RecordsDatabase::Mode::ReadWrite, nullptr, c.check), RecordsAccess::ReadWrite) << c.what;
        EXPECT_EQ(db.checked_whole(), c.whole) << c.what;
        EXPECT_FALSE(QFileInfo::exists(mark())) << c.what << ": open, the mark is gone until a clean close";
        const bool next_clean = &c + 1 != std::end(cases) && (&c + 1)->clean_before;
        if (next_clean) db.close_cleanly();
        else db.close();
        EXPECT_EQ(QFileInfo::exists(mark()), next_clean) << c.what;
    }
    // Other connections never read the whole file unless asked, and never touch the mark.
    db.open(path());
    db.close_cleanly();
    RecordsDatabase other;
    ASSERT_EQ(other.open(path()), RecordsAccess::ReadWrite);
    EXPECT_FALSE(other.checked_whole());
    other.close_cleanly();
    ASSERT_EQ(other.open(path(), RecordsDatabase::Mode::ReadWrite, nullptr, RecordsDatabase::Check::Whole),
              RecordsAccess::ReadWrite);
    EXPECT_TRUE(other.checked_whole());
    other.close();
    EXPECT_TRUE(QFileInfo::exists(mark()));
}

TEST_F(CleanCloseTest, ADatabaseDamagedAfterAnUncleanEndIsFoundAtTheNextStart) {
    earlier_run(false);
    const QByteArray noise = damage_a_middle_page(path());
    ASSERT_FALSE(noise.isEmpty());
    const QByteArray damaged = file_bytes(path());

    MatchRecorder recorder(path());
    Heard heard(recorder);
    recorder.record(key_at("next", "2026-05-01T10:00:00.000Z"), scripted_501_match());
    settle(recorder);
    ASSERT_EQ(heard.problems.size(), 1);
    EXPECT_TRUE(heard.problems[0].contains("could not be used (it is damaged)")) << heard.problems[0].toStdString();
    EXPECT_TRUE(heard.problems[0].contains(QDir::toNativeSeparators(aside()))) << heard.problems[0].toStdString();
    EXPECT_EQ(file_bytes(aside()), damaged) << "the damaged file is kept as it was";
    EXPECT_EQ(heard.recorded, QStringList({"next"})) << "and new records begin";
}

// A clean start reads the header and layout alone (the damage stays unseen and nothing is said);
// the check asked for reads the whole file, finds the damage, keeps the file and begins anew.
TEST_F(CleanCloseTest, ACleanStartDoesNotReadTheWholeFileAndTheCheckAskedForDoes) {
    earlier_run(true);
    ASSERT_FALSE(damage_a_middle_page(path()).isEmpty());
    const QByteArray damaged = file_bytes(path());

    MatchRecorder recorder(path());
    Heard heard(recorder);
    QStringList checked;
    QObject::connect(&recorder, &MatchRecorder::checked, [&](const QString& m) { checked << m; });
    settle(recorder);
    EXPECT_TRUE(heard.problems.isEmpty()) << heard.problems.join("\n").toStdString();
    EXPECT_FALSE(QFileInfo::exists(aside()));

    recorder.check();
    ASSERT_TRUE(wait_until([&] { return !checked.isEmpty(); }));
    EXPECT_TRUE(checked[0].contains("could not be used (it is damaged)")) << checked[0].toStdString();
    EXPECT_TRUE(checked[0].contains("new records were started")) << checked[0].toStdString();
    EXPECT_EQ(file_bytes(aside()), damaged);
    EXPECT_TRUE(heard.problems.isEmpty()) << "said once, as the check's answer";

    recorder.record(key_at("after", "2026-05-01T10:00:00.000Z"), scripted_501_match());
    recorder.check();
    ASSERT_TRUE(wait_until([&] { return checked.size() == 2; }));
    EXPECT_EQ(checked[1], QString("The match records (%1) were checked whole and are sound: 1 match.")
                              .arg(QDir::toNativeSeparators(path())));
}

TEST_F(CleanCloseTest, ASoundDatabaseLeftOpenByACrashIsReadWholeAndKeptAsItIs) {
    earlier_run(false);
    MatchRecorder recorder(path());
    Heard heard(recorder);
    QStringList checked;
    QObject::connect(&recorder, &MatchRecorder::checked, [&](const QString& m) { checked << m; });
    recorder.check();
    ASSERT_TRUE(wait_until([&] { return !checked.isEmpty(); }));
    EXPECT_TRUE(heard.problems.isEmpty()) << heard.problems.join("\n").toStdString();
    EXPECT_TRUE(checked[0].endsWith("were checked whole and are sound: 30 matches.")) << checked[0].toStdString();
}

}  // namespace

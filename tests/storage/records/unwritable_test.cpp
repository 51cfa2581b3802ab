// When the records cannot be written, play goes on: the user is told once, the matches wait and
// go in at the next chance, each once.
#include <QDir>

#include <unistd.h>

#include "records_fixture.h"

using namespace quendel;

namespace {

const MatchRecorder::Options kQuick{100, 200};  // short waits, so the tests do not idle

void expect_recorded_once(const QString& path, const QStringList& ids) {
    RecordsDatabase db;
    ASSERT_EQ(db.open(path), RecordsAccess::ReadWrite);
    EXPECT_EQ(db.match_count(), ids.size());
    for (const QString& id : ids) EXPECT_TRUE(db.match(id)) << id.toStdString();
}

TEST_F(RecordsTest, AFolderThatCannotBeMadeKeepsTheMatchesUntilItCan) {
    // The data folder's place is taken by a file: nothing can be written there.
    const QString folder = dir.filePath("data");
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder + "/quendel.sqlite";

    MatchRecorder recorder(path, kQuick);
    Heard heard(recorder);
    recorder.record(key_at("a", "2026-05-01T10:00:00.000Z"), scripted_501_match());
    recorder.record(key_at("b", "2026-05-01T11:00:00.000Z"), scripted_cricket_match());
    settle(recorder);
    recorder.retry();
    settle(recorder);
    EXPECT_EQ(recorder.waiting(), 2);
    ASSERT_EQ(heard.problems.size(), 1) << heard.problems.join("\n").toStdString();
    EXPECT_TRUE(heard.problems[0].contains("cannot be opened")) << heard.problems[0].toStdString();

    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    recorder.record(key_at("c", "2026-05-01T12:00:00.000Z"), scripted_501_match());
    settle(recorder);
    EXPECT_EQ(recorder.waiting(), 0);
    EXPECT_EQ(heard.recorded, QStringList({"a", "b", "c"}));
    EXPECT_EQ(heard.problems.size(), 1);
    expect_recorded_once(path, {"a", "b", "c"});
}

TEST_F(RecordsTest, AReadOnlyFolderKeepsTheMatchesUntilItCanBeWritten) {
    const QString folder = dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool superuser = ::access(qPrintable(folder), W_OK) == 0;  // writes into read-only folders
    // The superuser is refused only where the system itself writes: there the test stops at the
    // refusal, as that folder never becomes writable.
    const QString path = (superuser ? QString("/sys") : folder) + "/quendel.sqlite";
    MatchRecorder recorder(path, kQuick);
    Heard heard(recorder);
    recorder.record(key_at("a", "2026-05-01T10:00:00.000Z"), scripted_501_match());
    settle(recorder);
    recorder.record(key_at("b", "2026-05-01T11:00:00.000Z"), scripted_501_match());
    settle(recorder);
    EXPECT_EQ(recorder.waiting(), 2);
    ASSERT_EQ(heard.problems.size(), 1);
    EXPECT_TRUE(heard.problems[0].contains("cannot be opened")) << heard.problems[0].toStdString();
    EXPECT_TRUE(heard.recorded.isEmpty());
    if (superuser) return;

    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(wait_until([&] { return recorder.waiting() == 0; }));  // by the retry timer alone
    settle(recorder);
    EXPECT_EQ(heard.recorded, QStringList({"a", "b"}));
    EXPECT_EQ(heard.problems.size(), 1);
    expect_recorded_once(path, {"a", "b"});
}

TEST_F(RecordsTest, ALockedDatabaseKeepsTheMatchUntilTheLockIsGone) {
    {
        RecordsDatabase db;  // the records exist, in write-ahead-log mode
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
    }
    MatchRecorder recorder(path(), kQuick);
    Heard heard(recorder);
    settle(recorder);
    {
        // Another copy of the program in the middle of writing.
        RawConnection other(path(), "another copy");
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(other.exec("INSERT INTO players (name) VALUES ('Other copy')"));
        recorder.record(key_at("a", "2026-05-01T10:00:00.000Z"), scripted_501_match());
        settle(recorder);
        recorder.record(key_at("b", "2026-05-01T11:00:00.000Z"), scripted_cricket_match());
        settle(recorder);
        EXPECT_EQ(recorder.waiting(), 2);
        ASSERT_EQ(heard.problems.size(), 1);
        EXPECT_TRUE(heard.problems[0].contains("recorded at the next chance")) << heard.problems[0].toStdString();
        EXPECT_TRUE(heard.recorded.isEmpty());
        ASSERT_TRUE(other.exec("COMMIT"));
    }
    ASSERT_TRUE(wait_until([&] { return recorder.waiting() == 0; }));  // by the retry timer alone
    settle(recorder);
    EXPECT_EQ(heard.recorded, QStringList({"a", "b"}));
    EXPECT_EQ(heard.problems.size(), 1);
    expect_recorded_once(path(), {"a", "b"});
}

}  // namespace

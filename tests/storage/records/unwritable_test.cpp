// When the records cannot be written, play goes on: each match that waits is kept in its file
// beside the records and said once, and it goes in at the next chance (in the same run, or in
// the next one), once, and that is said too.
#include <QDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "records/pending_queue.h"
#include "records_fixture.h"

using namespace quendel;

namespace {

const MatchRecorder::Options kQuick{100, 200, 400};  // short waits, so the tests do not idle

void expect_recorded_once(const QString& path, const QStringList& ids) {
    RecordsDatabase db;
    ASSERT_EQ(db.open(path), RecordsAccess::ReadWrite);
    EXPECT_EQ(db.match_count(), ids.size());
    for (const QString& id : ids) EXPECT_TRUE(db.match(id)) << id.toStdString();
}

QStringList waiting_files(const QString& path) {
    return QDir(PendingQueue::folder_beside(path)).entryList({"*.json"}, QDir::Files, QDir::Name);
}

// Each message, and that it says what it must.
void expect_said(const QStringList& heard, const std::vector<QStringList>& words) {
    ASSERT_EQ(heard.size(), qsizetype(words.size())) << heard.join("\n---\n").toStdString();
    for (std::size_t i = 0; i < words.size(); ++i)
        for (const QString& word : words[i]) EXPECT_TRUE(heard[qsizetype(i)].contains(word)) << heard[qsizetype(i)].toStdString();
}

const QStringList kWaits = {"recorded at the next chance", "Until then it is kept in"};

// The records file made read-only for real, for whoever runs the test: its permissions taken
// away, and where that does not stop the user (the superuser), the file made immutable
// (the flag chattr +i sets, which stops the superuser too: set here with the same call, as a
// program started for it would fork a process that ThreadSanitizer cannot follow).
bool set_immutable(const QString& path, bool immutable) {
    const int fd = ::open(qPrintable(path), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(QString path) : path_(std::move(path)) {
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (writable()) immutable_ = set_immutable(path_, true);
    }
    ~ReadOnlyFile() { make_writable(); }
    bool writable() const { return ::access(qPrintable(path_), W_OK) == 0; }
    void make_writable() {
        if (immutable_) set_immutable(path_, false);
        immutable_ = false;
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ReadOther);
    }

private:
    QString path_;
    bool immutable_ = false;
};

TEST_F(RecordsTest, AFolderThatCannotBeMadeKeepsTheMatchesUntilItCan) {
    // The data folder's place is taken by a file: nothing can be written there, not even the
    // matches' own files, and the players are told so.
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
    const QStringList lost_if_ended = {"cannot be opened", "recorded at the next chance", "lost if Quendel ends"};
    expect_said(heard.problems, {lost_if_ended, lost_if_ended});  // each match once

    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    recorder.record(key_at("c", "2026-05-01T12:00:00.000Z"), scripted_501_match());
    settle(recorder);
    EXPECT_EQ(recorder.waiting(), 0);
    EXPECT_EQ(heard.recorded, QStringList({"a", "b", "c"}));
    EXPECT_EQ(heard.problems.size(), 2);
    EXPECT_EQ(heard.caught_up, QStringList({"The 2 matches that waited are recorded now."}));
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
    const QStringList lost_if_ended = {"cannot be opened", "recorded at the next chance", "lost if Quendel ends"};
    expect_said(heard.problems, {lost_if_ended, lost_if_ended});
    EXPECT_TRUE(heard.recorded.isEmpty());
    if (superuser) return;

    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(wait_until([&] { return recorder.waiting() == 0; }));  // by the retry timer alone
    settle(recorder);
    EXPECT_EQ(heard.recorded, QStringList({"a", "b"}));
    EXPECT_EQ(heard.problems.size(), 2);
    EXPECT_EQ(heard.caught_up, QStringList({"The 2 matches that waited are recorded now."}));
    expect_recorded_once(path, {"a", "b"});
}

TEST_F(RecordsTest, AReadOnlyFileKeepsTheMatchesUntilItCanBeWritten) {
    {
        RecordsDatabase db;
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
        ASSERT_TRUE(db.write_match(key_at("old", "2026-04-01T10:00:00.000Z"), scripted_501_match()));
    }
    ReadOnlyFile read_only(path());
    if (read_only.writable()) GTEST_SKIP() << "this system cannot make a file read-only for this user";

    MatchRecorder recorder(path(), kQuick);
    Heard heard(recorder);
    recorder.record(key_at("a", "2026-05-01T10:00:00.000Z"), scripted_501_match());
    settle(recorder);
    MatchRecord second_leg = scripted_501_match();
    recorder.record(key_at("a", "2026-05-01T10:00:00.000Z"), second_leg);  // the same match after a leg more
    settle(recorder);
    EXPECT_EQ(recorder.waiting(), 1);
    expect_said(heard.problems, {kWaits});  // once for the match, not once a leg
    EXPECT_EQ(waiting_files(path()), QStringList({"a.json"}));
    EXPECT_TRUE(heard.recorded.isEmpty());

    read_only.make_writable();
    ASSERT_TRUE(wait_until([&] { return !heard.caught_up.isEmpty(); }));  // by the retry timer alone
    EXPECT_EQ(heard.caught_up, QStringList({"The match that waited is recorded now."}));
    EXPECT_EQ(heard.recorded, QStringList({"a"}));
    EXPECT_EQ(recorder.waiting(), 0);
    EXPECT_TRUE(waiting_files(path()).isEmpty());
    settle(recorder);
    expect_recorded_once(path(), {"old", "a"});
}

TEST_F(RecordsTest, AMatchLeftWaitingIsRecordedAtTheNextStart) {
    {
        RecordsDatabase db;
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
    }
    {
        // The program ends while another copy holds the records locked.
        RawConnection other(path(), "another copy");
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(other.exec("INSERT INTO players (name) VALUES ('Other copy')"));
        MatchRecorder recorder(path(), kQuick);
        Heard heard(recorder);
        recorder.record(key_at("a", "2026-05-01T10:00:00.000Z"), scripted_501_match());
        recorder.record(key_at("b", "2026-05-01T11:00:00.000Z"), scripted_cricket_match());
        settle(recorder);
        expect_said(heard.problems, {kWaits, kWaits});
        // The recorder ends first (its last try finds the lock still there): only the files hold
        // the matches now.
    }
    EXPECT_EQ(waiting_files(path()), QStringList({"a.json", "b.json"}));
    EXPECT_TRUE(MatchRecorder::has_waiting_matches(path()));

    MatchRecorder next(path(), kQuick);
    Heard heard(next);
    ASSERT_TRUE(wait_until([&] { return heard.recorded.size() == 2; }));
    EXPECT_EQ(heard.recorded, QStringList({"a", "b"}));
    ASSERT_TRUE(wait_until([&] { return !heard.caught_up.isEmpty(); }));
    EXPECT_TRUE(heard.problems.isEmpty()) << heard.problems.join("\n").toStdString();
    EXPECT_FALSE(MatchRecorder::has_waiting_matches(path()));
    EXPECT_EQ(next.waiting(), 0);
    expect_recorded_once(path(), {"a", "b"});
}

TEST_F(RecordsTest, AMatchStillWaitingAtTheNextStartIsSaidAndRecordedOnceItCan) {
    // The records' place is taken by a folder until the players clear it.
    ASSERT_TRUE(QDir().mkpath(path()));
    PendingQueue(PendingQueue::folder_beside(path())).keep({key_at("a", "2026-05-01T10:00:00.000Z"), scripted_501_match()});
    PendingQueue(PendingQueue::folder_beside(path())).keep({key_at("b", "2026-05-01T11:00:00.000Z"), scripted_501_match()});
    MatchRecorder recorder(path(), kQuick);
    Heard heard(recorder);
    ASSERT_TRUE(wait_until([&] { return !heard.problems.isEmpty(); }));
    settle(recorder);
    expect_said(heard.problems, {{"cannot be opened", "2 matches wait", "Until then they are kept in"}});
    EXPECT_EQ(recorder.waiting(), 2);

    ASSERT_TRUE(QDir(path()).removeRecursively());
    ASSERT_TRUE(wait_until([&] { return !heard.caught_up.isEmpty(); }));
    EXPECT_EQ(heard.caught_up, QStringList({"The 2 matches that waited are recorded now."}));
    EXPECT_EQ(heard.problems.size(), 1);
    expect_recorded_once(path(), {"a", "b"});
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
        expect_said(heard.problems, {kWaits, kWaits});
        EXPECT_TRUE(heard.problems[0].contains("cannot be recorded (database is locked)"))
            << heard.problems[0].toStdString();
        EXPECT_TRUE(heard.recorded.isEmpty());
        ASSERT_TRUE(other.exec("COMMIT"));
    }
    ASSERT_TRUE(wait_until([&] { return recorder.waiting() == 0; }));  // by the retry timer alone
    settle(recorder);
    EXPECT_EQ(heard.recorded, QStringList({"a", "b"}));
    EXPECT_EQ(heard.problems.size(), 2);
    EXPECT_EQ(heard.caught_up, QStringList({"The 2 matches that waited are recorded now."}));
    EXPECT_TRUE(waiting_files(path()).isEmpty());
    expect_recorded_once(path(), {"a", "b"});
}

// The program ended after the match went into the records but before its file was removed.
TEST_F(RecordsTest, AMatchAlreadyRecordedIsNeverRecordedTwiceNorPutBack) {
    MatchRecord first_leg = scripted_501_match();
    first_leg.legs.resize(1);
    first_leg.winner = 0;
    {
        RecordsDatabase db;
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
        ASSERT_TRUE(db.write_match(key_at("whole", "2026-05-01T10:00:00.000Z"), scripted_501_match()));
        ASSERT_TRUE(db.write_match(key_at("same", "2026-05-01T11:00:00.000Z"), scripted_cricket_match()));
    }
    PendingQueue queue(PendingQueue::folder_beside(path()));
    ASSERT_TRUE(queue.keep({key_at("whole", "2026-05-01T10:00:00.000Z"), first_leg}));  // an older account
    ASSERT_TRUE(queue.keep({key_at("same", "2026-05-01T11:00:00.000Z"), scripted_cricket_match()}));

    MatchRecorder recorder(path(), kQuick);
    Heard heard(recorder);
    ASSERT_TRUE(wait_until([&] { return heard.recorded.size() == 2; }));
    settle(recorder);
    EXPECT_TRUE(heard.problems.isEmpty()) << heard.problems.join("\n").toStdString();
    EXPECT_TRUE(waiting_files(path()).isEmpty());
    RecordsDatabase db;
    ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
    EXPECT_EQ(db.match_count(), 2);
    EXPECT_EQ(db.match("whole")->match, scripted_501_match()) << "the longer account stays";
    EXPECT_EQ(db.match("same")->match, scripted_cricket_match());
    EXPECT_EQ(RawConnection(path(), "count").value("SELECT count(*) FROM legs").toInt(), 4);
}

TEST_F(RecordsTest, ADamagedWaitingFileIsMovedAsideAndSaidTheOthersAreRecorded) {
    const QString folder = PendingQueue::folder_beside(path());
    ASSERT_TRUE(PendingQueue(folder).keep({key_at("good", "2026-05-01T10:00:00.000Z"), scripted_501_match()}));
    {
        QFile damaged(QDir(folder).filePath("bad.json"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("{\"kind\": \"Quendel match waiting to be rec");
    }
    MatchRecorder recorder(path(), kQuick);
    Heard heard(recorder);
    ASSERT_TRUE(wait_until([&] { return !heard.recorded.isEmpty(); }));
    settle(recorder);
    const QString aside = QDir::toNativeSeparators(QDir(folder).filePath("bad.json.damaged"));
    expect_said(heard.problems, {{"cannot be read", aside}});
    EXPECT_EQ(heard.recorded, QStringList({"good"}));
    EXPECT_EQ(file_bytes(QDir(folder).filePath("bad.json.damaged")), "{\"kind\": \"Quendel match waiting to be rec");
    EXPECT_TRUE(waiting_files(path()).isEmpty());
    expect_recorded_once(path(), {"good"});
}

}  // namespace

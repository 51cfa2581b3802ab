// A file that is not these records is never written over: it is moved aside, the user is told
// once, and new records begin. A newer program's records are read and left as they are.
#include <QCryptographicHash>
#include <QDir>

#include <random>

#include "records/records_schema.h"
#include "records_fixture.h"

using namespace quendel;

namespace {

QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// One kind of broken file: name becomes the test-case suffix through the name generator at the
// instantiation, and make writes that file at the given path.
struct BrokenFile {
    const char* name;
    std::function<void(const QString& path)> make;
};

// ASSERT_TRUE inside a void helper returns only from the helper on failure, so the test goes on
// and fails at its later checks.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray random_bytes(int size) {
    // The fixed seed 7 gives the same bytes on every run, and each call restarts the generator, so
    // two calls of one size return identical bytes.
    std::mt19937 rng(7);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) c = char(rng() & 0xff);
    return bytes;
}

// Records with a few hundred matches, cut to a third of their length.
void truncated_records(const QString& path) {
    {
        RecordsDatabase db;
        ASSERT_EQ(db.open(path), RecordsAccess::ReadWrite);
        // One hundred matches are written, keyed "0" to "99"; the inner scope closes the database
        // before the file is cut.
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(db.write_match(key_at(qPrintable(QString::number(i)), "2026-01-01T10:00:00.000Z"),
                                       scripted_501_match()));
    }
    QFile file(path);
    // More than three 4096-byte pages are required, so the cut file still holds the header and
    // some pages, e.g. 16384 bytes cut to 5461.
    ASSERT_GT(file.size(), 3 * 4096);
    ASSERT_TRUE(file.resize(file.size() / 3));
}

void another_programs_database(const QString& path) {
    RawConnection raw(path, "another program");
    raw.exec("CREATE TABLE recipes (name TEXT, minutes INTEGER)");
    raw.exec("INSERT INTO recipes VALUES ('bread', 240)");
}

// SQLite's page header right, everything after it noise.
void damaged_pages(const QString& path) {
    another_programs_database(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Offset 100 leaves SQLite's 100-byte database header intact, so only the pages after it
    // become noise.
    ASSERT_TRUE(file.seek(100));
    // Writing size minus 100 bytes from offset 100 overwrites the file to its end without growing
    // it.
    file.write(random_bytes(int(file.size()) - 100));
}

// Each entry runs as its own case, e.g. Files/BrokenRecords.RandomBytes.
const BrokenFile kBrokenFiles[] = {
    {"RandomBytes", [](const QString& p) { write_bytes(p, random_bytes(50000)); }},
    {"AFewBytes", [](const QString& p) { write_bytes(p, "SQLite"); }},
    {"Text", [](const QString& p) { write_bytes(p, "Quendel saved game\nversion 1\n"); }},
    {"TruncatedRecords", truncated_records},
    {"AnotherProgramsDatabase", another_programs_database},
    {"DamagedPages", damaged_pages},
};

class BrokenRecords : public RecordsTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenRecords, AreMovedAsideAndNewRecordsBegin) {
    GetParam().make(path());
    // The bytes are taken before the open so the moved-aside copy can be compared byte for byte;
    // the non-empty check keeps that comparison from passing on nothing.
    const QByteArray before = file_bytes(path());
    ASSERT_FALSE(before.isEmpty());

    RecordsDatabase db;
    QString message;
    // The whole check is asked for, so damage past the header, as in TruncatedRecords and
    // DamagedPages, is read and not just the layout.
    ASSERT_EQ(db.open(path(), RecordsDatabase::Mode::ReadWrite, &message, RecordsDatabase::Check::Whole),
              RecordsAccess::ReadWrite);
    const QString aside = path() + ".broken-" + today();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(aside))) << message.toStdString();
    EXPECT_EQ(file_bytes(aside), before);
    // Zero matches shows the new records start empty; the write and read-back after it show they
    // work.
    EXPECT_EQ(db.match_count(), 0);
    ASSERT_TRUE(db.write_match(key_at("new", "2026-05-01T10:00:00.000Z"), scripted_501_match()));
    EXPECT_EQ(db.match("new")->match, scripted_501_match());
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenRecords, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Each loop pass opens and closes its own database before the next file is written, so each broken
// file is moved aside separately: the first takes the dated name, later ones -2 and -3.
TEST_F(RecordsTest, ASecondBrokenFileTheSameDayGetsANumber) {
    for (const char* content : {"first", "second", "third"}) {
        write_bytes(path(), content);
        RecordsDatabase db;
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
    }
    const QString aside = path() + ".broken-" + today();
    EXPECT_EQ(file_bytes(aside), "first");
    EXPECT_EQ(file_bytes(aside + "-2"), "second");
    EXPECT_EQ(file_bytes(aside + "-3"), "third");
}

// Two matches are recorded but one problem is heard: the move-aside is said once, and both matches
// still land in the new records in order.
TEST_F(RecordsTest, TheRecorderSaysOnceThatTheFileWasMovedAsideAndRecordsTheMatch) {
    write_bytes(path(), random_bytes(5000));
    MatchRecorder recorder(path());
    Heard heard(recorder);
    recorder.record(key_at("m", "2026-05-01T10:00:00.000Z"), scripted_501_match());
    recorder.record(key_at("n", "2026-05-01T11:00:00.000Z"), scripted_cricket_match());
    settle(recorder);
    ASSERT_EQ(heard.problems.size(), 1);
    EXPECT_TRUE(heard.problems[0].contains("new records were started")) << heard.problems[0].toStdString();
    EXPECT_EQ(heard.recorded, QStringList({"m", "n"}));
}

// SetUp stores one real match, closes it, then sets user_version one above kRecordsSchemaVersion,
// so the file reads as a newer program's records.
class NewerRecords : public RecordsTest {
protected:
    void SetUp() override {
        {
            RecordsDatabase db;
            ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
            ASSERT_TRUE(db.write_match(key_at("old", "2026-01-01T10:00:00.000Z"), scripted_501_match()));
        }
        RawConnection raw(path());
        raw.exec(QString("PRAGMA user_version = %1").arg(kRecordsSchemaVersion + 1));
    }
    // A SHA-256 of the whole file lets each test show that not one byte changed.
    QByteArray hash() const { return QCryptographicHash::hash(file_bytes(path()), QCryptographicHash::Sha256); }
};

TEST_F(NewerRecords, AreReadButNeverChanged) {
    const QByteArray before = hash();
    RecordsDatabase db;
    QString message;
    // Read-write is asked for but read-only is granted, with a message naming the newer version.
    ASSERT_EQ(db.open(path(), RecordsDatabase::Mode::ReadWrite, &message), RecordsAccess::ReadOnly);
    EXPECT_TRUE(message.contains("newer version")) << message.toStdString();
    EXPECT_EQ(db.match("old")->match, scripted_501_match());
    QString error;
    EXPECT_FALSE(db.write_match(key_at("new", "2026-05-01T10:00:00.000Z"), scripted_501_match(), &error));
    // Merging players is refused like writing a match, so neither path changes the file.
    EXPECT_FALSE(db.merge_players(db.find_player(kComma)->id, db.find_player(kQuotes)->id));
    db.close();
    EXPECT_EQ(hash(), before);
    // A newer file is never moved aside, so no broken copy appears.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.broken-*"}), QStringList());
}

// Match b is recorded twice; two waiting and two problems show a repeated key is neither queued
// nor said a second time.
TEST_F(NewerRecords, KeepTheRecordersMatchesWaitingAndSayEachOnce) {
    const QByteArray before = hash();
    {
        MatchRecorder recorder(path());
        Heard heard(recorder);
        recorder.record(key_at("a", "2026-05-01T10:00:00.000Z"), scripted_501_match());
        recorder.record(key_at("b", "2026-05-01T11:00:00.000Z"), scripted_501_match());
        recorder.record(key_at("b", "2026-05-01T11:00:00.000Z"), scripted_501_match());
        settle(recorder);
        EXPECT_EQ(recorder.waiting(), 2);
        ASSERT_EQ(heard.problems.size(), 2) << "once for each match";
        for (const QString& said : heard.problems) {
            EXPECT_TRUE(said.contains("newer version")) << said.toStdString();
            EXPECT_TRUE(said.contains("waits for a version that can record it")) << said.toStdString();
        }
        EXPECT_TRUE(heard.recorded.isEmpty());
    }
    EXPECT_EQ(hash(), before);
    // The waiting matches are kept as JSON files named by match id in pending-matches, outside the
    // unchanged records.
    EXPECT_EQ(QDir(dir.filePath("pending-matches")).entryList({"*.json"}), QStringList({"a.json", "b.json"}));
}

}  // namespace

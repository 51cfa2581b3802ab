// The files of the matches that wait to be recorded: each match back exactly as it was kept, and a
// file that is damaged moved aside with a message while the others are read.
#include <QDir>

#include "records/pending_queue.h"
#include "records_fixture.h"

using namespace quendel;

namespace {

// Tests the folder of files for matches waiting to be recorded, which lies beside the records.
// Each match kept there must load back unchanged and oldest first. A file that cannot be read must
// be renamed aside, with a message naming it, while the rest still load. The fixture's helpers
// write raw bytes into the folder and list its files by name, so tests can plant damaged files and
// check what was moved.
class PendingFiles : public RecordsTest {
protected:
    QString folder() const { return dir.filePath("pending-matches"); }
    void write(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(folder());
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(PendingFiles, LieBesideTheRecords) {
    // folder_beside derives the waiting folder from the records path: the pending-matches folder
    // in the same directory.
    EXPECT_EQ(PendingQueue::folder_beside(path()), folder());
    // The folder has not been made yet, and that counts as having no matches.
    EXPECT_FALSE(PendingQueue::has_matches(folder()));
}

TEST_F(PendingFiles, GiveBackEveryMatchExactlyOldestFirst) {
    MatchRecord computer = scripted_501_match();
    computer.settings.computer_levels = {kPerson, 7, kPerson, kPerson};
    computer.settings.computer_seed = 18446744073709551557ull;  // beyond what a JSON number holds
    computer.legs.back().winner = 0;  // a match still going on
    computer.winner = 0;
    const std::vector<PendingMatch> matches = {
        {key_at("cricket", "2026-05-01T09:00:00.123Z"), scripted_cricket_match()},
        {key_at("odd / id %", "2026-05-01T10:00:00.000Z"), scripted_501_match()},
        {key_at("computer", "2026-05-01T11:00:00.000Z"), computer},
    };
    PendingQueue queue(folder());
    // The matches are kept newest first, so the load must order them by time rather than by the
    // order of keeping.
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) ASSERT_TRUE(queue.keep(*it));
    ASSERT_TRUE(queue.keep(matches[1]));  // kept again: the same file
    // Four keeps but three files, because keeping the same id again rewrites its file.
    EXPECT_EQ(files().size(), 3u);
    EXPECT_TRUE(PendingQueue::has_matches(folder()));

    const PendingQueue::Loaded loaded = queue.load();
    EXPECT_TRUE(loaded.messages.isEmpty()) << loaded.messages.join("\n").toStdString();
    // Equality covers every field, including the id with a slash and a percent sign, the
    // unfinished leg and the large seed.
    EXPECT_EQ(loaded.matches, matches);

    queue.forget("odd / id %");
    // Forgetting by id removes that match's file and leaves two.
    EXPECT_EQ(queue.load().matches.size(), 2u);
}

TEST_F(PendingFiles, ADamagedFileIsMovedAsideAndSaidTheOthersAreRead) {
    PendingQueue queue(folder());
    const PendingMatch good{key_at("good", "2026-05-01T10:00:00.000Z"), scripted_501_match()};
    ASSERT_TRUE(queue.keep(good));
    // The good match's own text is the base for the damaged cases, and each case changes it in one
    // place.
    QByteArray text = pending_match_text(good);
    QByteArray no_dart = text;
    no_dart.replace("\"Treble\"", "\"Quadruple\"");
    QByteArray wrong_number = text;
    wrong_number.replace("\"teams\": 2", "\"teams\": 9");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"torn.json", text.left(text.size() / 2), "no JSON"},
        {"empty.json", "", "no JSON"},
        {"other.json", "{\"kind\": \"something else\"}", "not a waiting match"},
        {"dart.json", no_dart, "segment is unknown"},
        {"teams.json", wrong_number, "teams is out of range"},
        {"renamed.json", text, "its name is not its match's"},
    };
    for (const auto& c : cases) write(c.name, c.bytes);

    const PendingQueue::Loaded loaded = queue.load();
    ASSERT_EQ(loaded.matches.size(), 1u);
    EXPECT_EQ(loaded.matches[0], good);
    // There is one message for each damaged file and none for the good one.
    ASSERT_EQ(loaded.messages.size(), qsizetype(std::size(cases)));
    for (const auto& c : cases) {
        const QString aside = QDir(folder()).filePath(QString(c.name) + ".damaged");
        // Each damaged file is renamed with .damaged appended, and its bytes stay unchanged.
        EXPECT_EQ(file_bytes(aside), c.bytes) << c.name << ": kept whole beside";
        const auto said = std::find_if(loaded.messages.begin(), loaded.messages.end(),
                                       [&](const QString& m) { return m.contains(QDir::toNativeSeparators(aside)); });
        ASSERT_NE(said, loaded.messages.end()) << c.name;
        EXPECT_TRUE(said->contains(c.why)) << said->toStdString();
        EXPECT_TRUE(said->contains("cannot be read")) << said->toStdString();
    }
    // The filter also matches the .damaged names, so the count is the six moved files plus the
    // good one.
    EXPECT_EQ(files().filter(".json").size(), qsizetype(std::size(cases)) + 1) << "nothing removed";

    // Damaged again under the same name: the first one moved aside stays.
    write("torn.json", "again");
    EXPECT_EQ(queue.load().messages.size(), 1);
    // The name torn.json.damaged is already taken, so the second damaged file gets -2 appended.
    EXPECT_EQ(file_bytes(QDir(folder()).filePath("torn.json.damaged-2")), "again");
}

}  // namespace

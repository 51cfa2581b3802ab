// The export read back by a strict RFC 4180 reader holds what the database holds.
#include <QDir>

#include <algorithm>
#include <map>
#include <optional>

#include "languages.h"
#include "records/csv_export.h"
#include "records/csv_format.h"
#include "records/records_names.h"
#include "records_fixture.h"

using namespace quendel;

namespace {

using Table = std::vector<QStringList>;

// RFC 4180 to the letter: records end in CRLF (the last one too), a field is either plain (no
// comma, quote, CR or LF) or wholly quoted with quotes doubled inside, and every record has as
// many fields as the header. Anything else is an error (nullopt). The text must be UTF-8.
std::optional<Table> parse_strict(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return std::nullopt;  // no byte-order mark
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes) return std::nullopt;
    Table rows;
    QStringList row;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= n) return std::nullopt;  // quote never closed
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                if (text[i] == '"') return std::nullopt;  // a quote inside a plain field
                field += text[i++];
            }
        }
        if (i < n && text[i] == ',') {
            row << field;
            field.clear();
            ++i;
            continue;
        }
        if (i + 1 < n && text[i] == '\r' && text[i + 1] == '\n') {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            i += 2;
            continue;
        }
        return std::nullopt;  // a bare CR or LF, text after a closing quote, or no CRLF at the end
    }
    if (!row.isEmpty() || !field.isEmpty() || rows.empty()) return std::nullopt;
    for (const QStringList& r : rows)
        if (r.size() != rows.front().size()) return std::nullopt;
    return rows;
}

TEST(CsvFormat, QuotesOnlyWhatMustBeQuoted) {
    EXPECT_EQ(csv_row({"plain", "a,b", "say \"hi\"", "two\nlines", "cr\r", " space", "", "é"}),
              QByteArray("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\",\" space\",,\xC3\xA9\r\n"));
}

TEST(CsvFormat, TheStrictReaderRefusesWhatIsNotRfc4180) {
    for (const char* bad : {"a,b\n", "a,b", "a\"b\r\n", "\"a\r\n", "\"a\"b\r\n", "a,b\r\nc\r\n", "a\rb\r\n"})
        EXPECT_FALSE(parse_strict(bad)) << bad;
    EXPECT_TRUE(parse_strict("a,\"b\r\n\"\"c\"\"\"\r\n1,2\r\n"));
}

class CsvExport : public RecordsTest {
protected:
    void SetUp() override {
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
        ASSERT_TRUE(db.write_match(key_at("first", "2026-03-01T19:30:00.125Z"), scripted_501_match()));
        ASSERT_TRUE(db.write_match(key_at("second", "2026-03-08T20:00:00.000Z"), scripted_cricket_match()));
        // Set up after a cut-throat game: the Cricket variant stays in the settings, meaning nothing.
        MatchRecord after_cut_throat = scripted_501_match();
        after_cut_throat.settings.cricket = CricketVariant::CutThroat;
        ASSERT_TRUE(db.write_match(key_at("third", "2026-03-09T20:00:00.000Z"), after_cut_throat));
        ASSERT_TRUE(export_records_csv(db, dir.path()));
    }
    Table read(const char* name) {
        const std::optional<Table> table = parse_strict(file_bytes(dir.filePath(name)));
        if (!table) ADD_FAILURE() << name << " is not strict RFC 4180";
        return table.value_or(Table{});
    }
    // The matches as the database gives them back, oldest first.
    std::vector<StoredMatch> matches_oldest_first() {
        std::vector<StoredMatch> all;
        for (const char* id : {"first", "second", "third"}) all.push_back(*db.match(id));
        return all;
    }
    static QString name(const StoredMatch& m, int team) {
        return team >= 1 && team <= m.match.settings.teams ? QString::fromStdString(m.match.settings.names[team - 1])
                                                           : QString();
    }

    RecordsDatabase db;
};

TEST_F(CsvExport, MatchesAreOneRowEachWithNamesThatSurvive) {
    const Table rows = read(kMatchesCsv);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].join(','), "match,played_at,game,in,out,cricket,legs_to_win_set,sets_to_win_match,teams,team_1,"
                                 "team_2,team_3,team_4,winner,winner_name,legs");
    const auto matches = matches_oldest_first();
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const StoredMatch& m = matches[i];
        const MatchSettings& s = m.match.settings;
        const bool cricket = s.game == GameType::Cricket;
        const QStringList expected = {m.key.id, m.key.started.toString(Qt::ISODateWithMs), game_word(s.game),
                                      cricket ? QString() : in_rule_word(s.in),
                                      cricket ? QString() : out_rule_word(s.out),
                                      cricket ? cricket_word(s.cricket) : QString(),
                                      QString::number(s.legs_to_win_set), QString::number(s.sets_to_win_match),
                                      QString::number(s.teams), name(m, 1), name(m, 2), name(m, 3), name(m, 4),
                                      QString::number(m.match.winner), name(m, m.match.winner),
                                      QString::number(m.match.legs.size())};
        EXPECT_EQ(rows[i + 1], expected);
    }
    EXPECT_EQ(rows[2][11], QString::fromStdString(kLineBreak));
    EXPECT_EQ(rows[1][10], QString::fromStdString(kQuotes));
    EXPECT_EQ(rows[1][1], "2026-03-01T19:30:00.125Z");
    // The rules each row has, and none it has not.
    EXPECT_EQ(rows[2].mid(2, 4), QStringList({"Cricket", "", "", "CutThroat"}));
    EXPECT_EQ(rows[3].mid(2, 4), QStringList({"501", "Straight", "Double", ""}));
}

// With the byte-order mark each file is the one without it, after the three bytes EF BB BF;
// without it (the default) the file starts with the header.
TEST_F(CsvExport, TheByteOrderMarkIsThreeBytesBeforeTheSameFile) {
    const QString with = dir.filePath("with"), without = dir.filePath("without");
    ASSERT_TRUE(QDir().mkpath(with) && QDir().mkpath(without));
    ASSERT_TRUE(export_records_csv(db, with, nullptr, CsvOptions{true}));
    ASSERT_TRUE(export_records_csv(db, without, nullptr, CsvOptions{false}));
    for (const char* name : {kMatchesCsv, kLegsCsv, kDartsCsv}) {
        SCOPED_TRACE(name);
        const QByteArray plain = file_bytes(dir.filePath(name));
        ASSERT_TRUE(plain.startsWith("match,"));
        EXPECT_EQ(file_bytes(QDir(without).filePath(name)), plain);
        EXPECT_EQ(file_bytes(QDir(with).filePath(name)), "\xEF\xBB\xBF" + plain);
    }
    // The names read back from the marked file are the names recorded.
    const std::optional<Table> matches = parse_strict(file_bytes(QDir(with).filePath(kMatchesCsv)).mid(3));
    ASSERT_TRUE(matches);
    EXPECT_EQ((*matches)[1][10], QString::fromStdString(kQuotes));
}

// The files are the same whatever the language the windows speak: figures keep their points,
// dates their ISO form, words their English.
TEST_F(CsvExport, TheSameInEveryLanguage) {
    for (const char* language : {"de", "nl"}) {
        SCOPED_TRACE(language);
        const QString folder = dir.filePath(language);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(languages::install(language));
        const bool exported = export_records_csv(db, folder);
        languages::install("en");
        ASSERT_TRUE(exported);
        for (const char* name : {kMatchesCsv, kLegsCsv, kDartsCsv}) {
            EXPECT_EQ(file_bytes(QDir(folder).filePath(name)), file_bytes(dir.filePath(name))) << name;
        }
    }
}

TEST_F(CsvExport, LegsAndDartsHoldEveryLegAndEveryDartInOrder) {
    const Table legs = read(kLegsCsv);
    const Table darts = read(kDartsCsv);
    ASSERT_FALSE(legs.empty());
    ASSERT_FALSE(darts.empty());
    EXPECT_EQ(legs[0].join(','), "match,leg,set,leg_in_set,starter,starter_name,winner,winner_name,darts");
    EXPECT_EQ(darts[0].join(','),
              "match,leg,visit,team,player,score_before,dart,hit,segment,number,scored,marks,bust,won_leg,"
              "visit_darts,visit_total");
    std::size_t leg_row = 1, dart_row = 1;
    for (const StoredMatch& m : matches_oldest_first()) {
        for (std::size_t l = 0; l < m.match.legs.size(); ++l) {
            const LegRecord& leg = m.match.legs[l];
            int count = 0;  // the darts the leg counts: each visit's length
            for (std::size_t v = 0; v < leg.visits.size(); ++v) {
                const Visit& visit = leg.visits[v];
                count += visit.counted_darts();
                const QStringList visit_fields = {m.key.id, QString::number(l + 1), QString::number(v + 1),
                                                  QString::number(visit.team), name(m, visit.team),
                                                  QString::number(visit.score_before)};
                const QStringList visit_end = {QString::number(int(visit.bust)), QString::number(int(visit.won_leg)),
                                               QString::number(visit.counted_darts()),
                                               visit.by_total ? QString::number(visit.total) : QString()};
                if (visit.darts.empty()) {  // a pass: one row, its dart's fields empty
                    ASSERT_LT(dart_row, darts.size());
                    EXPECT_EQ(darts[dart_row++], visit_fields + QStringList(6, QString()) + visit_end);
                }
                for (std::size_t d = 0; d < visit.darts.size(); ++d) {
                    const ThrownDart& t = visit.darts[d];
                    const QStringList dart_fields = {QString::number(d + 1), QString::fromStdString(t.dart.short_name()),
                                                     segment_word(t.dart.segment), QString::number(t.dart.number),
                                                     QString::number(t.scored), QString::number(t.marks)};
                    ASSERT_LT(dart_row, darts.size());
                    EXPECT_EQ(darts[dart_row++], visit_fields + dart_fields + visit_end);
                }
            }
            ASSERT_LT(leg_row, legs.size());
            EXPECT_EQ(legs[leg_row++],
                      QStringList({m.key.id, QString::number(l + 1), QString::number(leg.set_number),
                                   QString::number(leg.leg_number), QString::number(leg.starter),
                                   name(m, leg.starter), QString::number(leg.winner), name(m, leg.winner),
                                   QString::number(count)}));
        }
    }
    EXPECT_EQ(leg_row, legs.size());
    EXPECT_EQ(dart_row, darts.size());
}

TEST_F(CsvExport, AFolderThatCannotBeWrittenIsSaidAndLeavesNoHalfFile) {
    QString error;
    EXPECT_FALSE(export_records_csv(db, dir.filePath("missing/folder"), &error));
    EXPECT_TRUE(error.contains("matches.csv")) << error.toStdString();
    EXPECT_TRUE(QDir(dir.filePath("missing")).entryList(QDir::Files).isEmpty());
}

// Each file counts every match once: the steps run one by one to three times the matches.
TEST_F(CsvExport, ProgressCountsEachMatchInEachFileToTheEnd) {
    std::vector<qint64> done;
    qint64 total = 0;
    ASSERT_TRUE(export_records_csv(db, dir.path(), nullptr, {}, [&](qint64 d, qint64 t) {
        done.push_back(d);
        total = t;
        return true;
    }));
    EXPECT_EQ(total, 9);
    ASSERT_FALSE(done.empty());
    EXPECT_EQ(done.back(), total);
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
}

// Stopped at any step, the export leaves the files there before as they were (all three, the
// one being written and those already written alike) and no temporary file beside them.
TEST_F(CsvExport, StoppedMidwayItLeavesTheEarlierFilesAndNoTemporaryFile) {
    std::map<QString, QByteArray> earlier;
    for (const char* name : {kMatchesCsv, kLegsCsv, kDartsCsv}) earlier[name] = file_bytes(dir.filePath(name));
    ASSERT_TRUE(db.write_match(key_at("fourth", "2026-03-10T20:00:00.000Z"), scripted_cricket_match()));
    for (qint64 stop_at : {1, 5, 12}) {
        SCOPED_TRACE(stop_at);
        QString error;
        EXPECT_FALSE(export_records_csv(db, dir.path(), &error, {}, [&](qint64 done, qint64) {
            return done < stop_at;
        }));
        EXPECT_EQ(error, "the export was cancelled");
        for (const auto& [name, bytes] : earlier) EXPECT_EQ(file_bytes(dir.filePath(name)), bytes) << name.toStdString();
        QStringList csv_and_temporary = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        csv_and_temporary.removeIf([](const QString& f) { return f.startsWith("quendel.sqlite"); });
        EXPECT_EQ(csv_and_temporary, QStringList({kDartsCsv, kLegsCsv, kMatchesCsv}));
    }
}

}  // namespace

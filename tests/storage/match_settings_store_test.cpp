// The match settings and the names used before, through a real INI file in a scratch folder.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <tuple>

#include "match_settings_store.h"

#include <gtest/gtest.h>

namespace {

using quendel::CricketVariant;
using quendel::GameType;
using quendel::InRule;
using quendel::MatchSettings;
using quendel::OutRule;

class MatchSettingsStoreTest : public ::testing::Test {
protected:
    QString file() const { return dir_.filePath(QString("quendel-%1.conf").arg(files_)); }
    // Each file written goes to a new name: QSettings keeps what it read of a file until the
    // file's size or time changes, and two cases of one size can be written in one millisecond.
    void write_file(const QByteArray& text) {
        ++files_;
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray read_file() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    int files_ = 0;
};

MatchSettings league_match() {
    MatchSettings s;
    s.game = GameType::Game501;
    s.teams = 3;
    s.names = {"Anna", "Ben Smith, Jr.", "Zoë", "Team 4"};
    s.in = InRule::Master;
    s.out = OutRule::Double;
    s.cricket = CricketVariant::CutThroat;
    s.legs_to_win_set = 11;
    s.sets_to_win_match = 7;
    s.totals_first = true;
    return s;
}

TEST_F(MatchSettingsStoreTest, NothingStoredGivesTheDefaults) {
    QStringList fell_back;
    EXPECT_EQ(MatchSettingsStore(file()).load(&fell_back), MatchSettings{});
    EXPECT_TRUE(fell_back.isEmpty());
    EXPECT_TRUE(MatchSettingsStore(file()).used_names().isEmpty());
}

TEST_F(MatchSettingsStoreTest, WhatIsSavedComesBackInANewStore) {
    MatchSettingsStore(file()).save(league_match());
    QStringList fell_back;
    EXPECT_EQ(MatchSettingsStore(file()).load(&fell_back), league_match());
    EXPECT_TRUE(fell_back.isEmpty()) << fell_back.join(", ").toStdString();
    // The file reads plainly.
    const QByteArray text = read_file();
    for (const char* line : {"game=501", "in_rule=master", "out_rule=double", "cricket=cut-throat", "legs_to_win_set=11",
                             "totals_first=yes"}) {
        EXPECT_TRUE(text.contains(line)) << line << " in\n" << text.toStdString();
    }
}

TEST_F(MatchSettingsStoreTest, WhoThrowsFirstComesBackAsOneWord) {
    struct Case {
        quendel::FirstThrow way;
        int team;
        const char* line;
    };
    for (const Case& c : {Case{quendel::FirstThrow::Chosen, 1, "first_to_throw=team-1"},
                          Case{quendel::FirstThrow::Chosen, 3, "first_to_throw=team-3"},
                          Case{quendel::FirstThrow::Random, 1, "first_to_throw=random"},
                          Case{quendel::FirstThrow::BullUp, 1, "first_to_throw=bull-up"}}) {
        ++files_;
        MatchSettings s = league_match();
        s.first_throw = c.way;
        s.first_starter = c.team;
        MatchSettingsStore(file()).save(s);
        QStringList fell_back;
        EXPECT_EQ(MatchSettingsStore(file()).load(&fell_back), s) << c.line;
        EXPECT_TRUE(fell_back.isEmpty());
        EXPECT_TRUE(read_file().contains(c.line)) << read_file().toStdString();
    }
}

TEST_F(MatchSettingsStoreTest, TheComputersAndTheirPaceComeBack) {
    MatchSettings s = league_match();
    s.computer_levels = {0, 3, 9, 0};
    s.names[1] = quendel::default_computer_name(3);
    MatchSettingsStore(file()).save(s);
    MatchSettingsStore(file()).save_computer_pace(1500);
    QStringList fell_back;
    const MatchSettingsStore store(file());
    EXPECT_EQ(store.load(&fell_back), s);
    EXPECT_EQ(store.load_computer_pace(&fell_back), 1500);
    EXPECT_TRUE(fell_back.isEmpty()) << fell_back.join(", ").toStdString();
    EXPECT_FALSE(store.used_names().contains("Computer (level 3)")) << "a default name is no name used before";

    for (const char* pace : {"100", "5000", "fast", ""}) {
        write_file(QByteArray("[computer]\npace_ms=") + pace + "\n");
        QStringList pace_fell_back;
        EXPECT_EQ(MatchSettingsStore(file()).load_computer_pace(&pace_fell_back), quendel::kDefaultComputerPaceMs) << pace;
        EXPECT_EQ(pace_fell_back, QStringList{"computer/pace_ms"}) << pace;
    }
}

TEST_F(MatchSettingsStoreTest, NamesAreSavedTrimmed) {
    MatchSettings s;
    s.names = {"  Anna ", "Ben\t", "Team 3", "Team 4"};
    MatchSettingsStore(file()).save(s);
    const MatchSettings loaded = MatchSettingsStore(file()).load();
    EXPECT_EQ(loaded.names[0], "Anna");
    EXPECT_EQ(loaded.names[1], "Ben");
}

TEST_F(MatchSettingsStoreTest, SavingLeavesTheOtherSettingsAlone) {
    write_file("[scoreboard_window]\nopen=true\n");
    MatchSettingsStore(file()).save(league_match());
    EXPECT_TRUE(QSettings(file(), QSettings::IniFormat).value("scoreboard_window/open").toBool());
}

// Every broken value falls back to its own default; the others stay as stored.
// Visit totals as the default entry: off unless stored as "yes"; anything else falls back, named.
TEST_F(MatchSettingsStoreTest, TotalsFirstIsOffUnlessStoredAsYes) {
    for (const auto& [line, on, named] : {std::tuple{"totals_first=yes", true, false},
                                          std::tuple{"totals_first=no", false, false},
                                          std::tuple{"totals_first=maybe", false, true},
                                          std::tuple{"totals_first=1", false, true}}) {
        write_file(QByteArray("[match]\ngame=301\n") + line + "\n");
        QStringList fell_back;
        EXPECT_EQ(MatchSettingsStore(file()).load(&fell_back).totals_first, on) << line;
        EXPECT_EQ(fell_back.contains("match/totals_first"), named) << line;
    }
}

TEST_F(MatchSettingsStoreTest, ABrokenValueFallsBackAloneAndIsNamed) {
    const QByteArray good =
        "[match]\ngame=501\nteams=3\nname_1=Anna\nname_2=Ben\nname_3=Cy\nname_4=Dee\nin_rule=double\n"
        "out_rule=master\ncricket=cut-throat\nlegs_to_win_set=3\nsets_to_win_match=2\n"
        "computer_level_1=0\ncomputer_level_2=4\ncomputer_level_3=0\ncomputer_level_4=9\nfirst_to_throw=team-3\n";
    MatchSettings stored;
    stored.game = GameType::Game501;
    stored.teams = 3;
    stored.names = {"Anna", "Ben", "Cy", "Dee"};
    stored.in = InRule::Double;
    stored.out = OutRule::Master;
    stored.cricket = CricketVariant::CutThroat;
    stored.legs_to_win_set = 3;
    stored.sets_to_win_match = 2;
    stored.computer_levels = {0, 4, 0, 9};
    stored.first_starter = 3;

    struct Case {
        const char* line;  // replaces the stored line of that key
        const char* key;   // the keys that fall back, comma-separated
        void (*expected)(MatchSettings&);
    };
    const Case cases[] = {
        {"legs_to_win_set=99", "legs_to_win_set", [](MatchSettings& s) { s.legs_to_win_set = 1; }},
        {"legs_to_win_set=0", "legs_to_win_set", [](MatchSettings& s) { s.legs_to_win_set = 1; }},
        {"legs_to_win_set=-3", "legs_to_win_set", [](MatchSettings& s) { s.legs_to_win_set = 1; }},
        {"legs_to_win_set=3.5", "legs_to_win_set", [](MatchSettings& s) { s.legs_to_win_set = 1; }},
        {"legs_to_win_set=three", "legs_to_win_set", [](MatchSettings& s) { s.legs_to_win_set = 1; }},
        {"legs_to_win_set=@ByteArray(\\x1\\x2)", "legs_to_win_set", [](MatchSettings& s) { s.legs_to_win_set = 1; }},
        {"legs_to_win_set=3, 4", "legs_to_win_set", [](MatchSettings& s) { s.legs_to_win_set = 1; }},
        {"legs_to_win_set=99999999999999999999", "legs_to_win_set", [](MatchSettings& s) { s.legs_to_win_set = 1; }},
        {"sets_to_win_match=8", "sets_to_win_match", [](MatchSettings& s) { s.sets_to_win_match = 1; }},
        {"sets_to_win_match=", "sets_to_win_match", [](MatchSettings& s) { s.sets_to_win_match = 1; }},
        {"game=darts", "game", [](MatchSettings& s) { s.game = GameType::Cricket; }},
        {"game=3", "game", [](MatchSettings& s) { s.game = GameType::Cricket; }},
        {"game=@Variant(\\0\\0\\0\\x7f\\0\\0)", "game", [](MatchSettings& s) { s.game = GameType::Cricket; }},
        {"teams=5", "teams,first_to_throw", [](MatchSettings& s) {  // team 3 no longer plays to throw first
             s.teams = 2;
             s.first_starter = 1;
         }},
        {"teams=1", "teams,first_to_throw", [](MatchSettings& s) {  // team 3 no longer plays to throw first
             s.teams = 2;
             s.first_starter = 1;
         }},
        {"in_rule=triple", "in_rule", [](MatchSettings& s) { s.in = InRule::Straight; }},
        {"out_rule=DOUBLE", "out_rule", [](MatchSettings& s) { s.out = OutRule::Straight; }},
        {"cricket=1", "cricket", [](MatchSettings& s) { s.cricket = CricketVariant::Standard; }},
        {"name_2=", "name_2", [](MatchSettings& s) { s.names[1] = "Team 2"; }},
        {"name_2=\"   \"", "name_2", [](MatchSettings& s) { s.names[1] = "Team 2"; }},
        {"name_2=Bartholomew Montgomery Jr", "name_2", [](MatchSettings& s) { s.names[1] = "Team 2"; }},
        {"name_2=Ben, Bob", "name_2", [](MatchSettings& s) { s.names[1] = "Team 2"; }},  // read as a list
        {"name_3=anna", "name_3", [](MatchSettings& s) { s.names[2] = "Team 3"; }},
        {"name_4=Anna", "", [](MatchSettings& s) { s.names[3] = "Anna"; }},  // the fourth team is not in play
        {"name_4=", "name_4", [](MatchSettings& s) { s.names[3] = "Team 4"; }},
        {"name_1=Ben", "name_2", [](MatchSettings& s) {
             s.names[0] = "Ben";
             s.names[1] = "Team 2";
         }},
        {"computer_level_2=10", "computer_level_2", [](MatchSettings& s) { s.computer_levels[1] = 0; }},
        {"computer_level_2=-1", "computer_level_2", [](MatchSettings& s) { s.computer_levels[1] = 0; }},
        {"computer_level_2=strong", "computer_level_2", [](MatchSettings& s) { s.computer_levels[1] = 0; }},
        {"computer_level_1=3\ncomputer_level_3=2", "computer_level_1,computer_level_2,computer_level_3",
         [](MatchSettings& s) { s.computer_levels = {0, 0, 0, 9}; }},  // nobody left at the board
        {"first_to_throw=team-4", "first_to_throw", [](MatchSettings& s) { s.first_starter = 1; }},  // not in play
        {"first_to_throw=coin", "first_to_throw", [](MatchSettings& s) { s.first_starter = 1; }},
        {"first_to_throw=3", "first_to_throw", [](MatchSettings& s) { s.first_starter = 1; }},
        {"first_to_throw=random", "", [](MatchSettings& s) {
             s.first_throw = quendel::FirstThrow::Random;
             s.first_starter = 1;
         }},
        {"name_1=Team 2\nname_2=team 2", "name_2,name_1,name_3", [](MatchSettings& s) {  // the default clashes too
             s.names = {"Team 1", "Team 2", "Team 3", "Dee"};
         }},
    };
    for (const Case& c : cases) {
        QByteArray text;
        for (QByteArray stored_line : good.split('\n')) {
            for (const QByteArray& line : QByteArray(c.line).split('\n')) {
                if (stored_line.startsWith(line.left(line.indexOf('=') + 1))) stored_line = line;
            }
            text += stored_line + "\n";
        }
        write_file(text);
        MatchSettings expected = stored;
        c.expected(expected);
        QStringList fell_back;
        EXPECT_EQ(MatchSettingsStore(file()).load(&fell_back), expected) << c.line;
        QStringList keys;
        for (const QString& k : QString(c.key).split(',', Qt::SkipEmptyParts)) keys << "match/" + k;
        EXPECT_EQ(fell_back, keys) << c.line;
    }
}

TEST_F(MatchSettingsStoreTest, AFileOfGarbageGivesTheDefaults) {
    for (const QByteArray& garbage :
         {QByteArray("\x00\xff\xfe\x01[[[=\n\x89PNG\r\n", 12), QByteArray("[match\ngame==501=\n=\n"),
          QByteArray("[match]\n") + QByteArray(100000, 'x')}) {
        write_file(garbage);
        EXPECT_EQ(MatchSettingsStore(file()).load(), MatchSettings{});
        EXPECT_TRUE(MatchSettingsStore(file()).used_names().isEmpty());
    }
}

TEST_F(MatchSettingsStoreTest, UsedNamesMostRecentFirstOnceEach) {
    MatchSettingsStore store(file());
    MatchSettings s;
    s.names = {"Anna", "Ben", "Team 3", "Team 4"};
    store.save(s);
    s.teams = 3;
    s.names = {"Cy", "ANNA", "Dee", "Team 4"};
    store.save(s);
    // The names of one match keep their order; a name used again moves to the front in its new
    // spelling; the default names and the names of teams not in play are not offered.
    EXPECT_EQ(MatchSettingsStore(file()).used_names(), (QStringList{"Cy", "ANNA", "Dee", "Ben"}));
    s.teams = 2;
    s.names = {"Team 1", "Team 2", "Eve", "Team 4"};
    store.save(s);
    EXPECT_EQ(store.used_names(), (QStringList{"Cy", "ANNA", "Dee", "Ben"}));
}

TEST_F(MatchSettingsStoreTest, UsedNamesAreCapped) {
    MatchSettingsStore store(file());
    MatchSettings s;
    for (int i = 1; i <= 30; ++i) {
        s.names = {"Player " + std::to_string(2 * i - 1), "Player " + std::to_string(2 * i), "Team 3", "Team 4"};
        store.save(s);
    }
    const QStringList used = store.used_names();
    ASSERT_EQ(used.size(), MatchSettingsStore::kMaxUsedNames);
    EXPECT_EQ(used.first(), "Player 59");
    EXPECT_EQ(used.last(), "Player 12");
}

TEST_F(MatchSettingsStoreTest, BrokenUsedNamesAreLeftOut) {
    const QByteArray long_name(25, 'x');
    struct Case {
        QByteArray line;
        QStringList used;
    };
    for (const Case& c : {Case{"used_names=Anna", {"Anna"}},
                          Case{"used_names=Anna, , Ben, anna, " + long_name + ", Team 2, Cy", {"Anna", "Ben", "Cy"}},
                          Case{"used_names=@ByteArray(Anna)", {}}, Case{"used_names=", {}},
                          Case{"used_names=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", {}}}) {
        write_file("[match]\n" + c.line + "\n");
        EXPECT_EQ(MatchSettingsStore(file()).used_names(), c.used) << c.line.toStdString();
    }
    // A broken list is mended by the next save, and nothing stored fails the settings.
    write_file("[match]\nused_names=Anna, , Ben\n");
    MatchSettingsStore(file()).save(MatchSettings{});
    EXPECT_EQ(MatchSettingsStore(file()).used_names(), (QStringList{"Anna", "Ben"}));
}

}  // namespace

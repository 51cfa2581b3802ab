// The saved match kept as a journal: the whole text now and then, one line an action between;
// read back, it is the match the whole text would give, a torn last line left out.

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "leg_fixture.h"
#include "match/saved_journal.h"
#include "match/saved_match.h"
#include "match_play_support.h"

namespace quendel::testing {
namespace {

const SetupChoice kSetup{k301, 2};
const std::string kKey = "match-1";

// The file as the program keeps it: the whole text in place of it, or a line added.
struct KeptFile {
    SavedMatchJournal journal;
    std::string text;
    int wholes = 0;
    int lines = 0;

    void after(const MatchPlay& match, const SetupChoice& setup = kSetup, const std::string& key = kKey) {
        SavedMatchWrite write = journal.after_action(match, setup, key);
        if (write.whole) {
            text = write.text;
            ++wholes;
        } else {
            text += write.text;
            ++lines;
        }
    }
    // The text of the last write alone.
    std::string last_line() const {
        const std::size_t start = text.rfind('\n', text.size() - 2) + 1;
        return text.substr(start);
    }
};

MatchSettings long_match() {
    MatchSettings settings;
    settings.game = k301;
    settings.out = OutRule::Double;
    settings.legs_to_win_set = kMaxLegsToWinSet;
    settings.sets_to_win_match = kMaxSetsToWinMatch;
    return settings;
}

// One action of a long evening: mostly darts, some toward a finish so that legs are won, and
// changes of turn, undos, redos and new darts over steps taken back.
void act(MatchPlay& match, std::mt19937& rng) {
    const unsigned roll = rng() % 100;
    if (roll < 8 && match.can_undo()) {
        match.undo();
    } else if (roll < 12 && match.can_redo()) {
        match.redo();
    } else if (roll < 16) {
        match.change_player();
    } else if (roll < 50) {
        const MatchState& leg = match.leg();
        match.throw_dart(toward_finish(leg.score[leg.cur_team], leg.out_rule));
    } else {
        match.throw_dart(roll < 75 ? Dart::miss() : Dart::single(static_cast<int>(rng() % 20) + 1));
    }
}

void expect_same_match(const std::string& text, const MatchPlay& match, int action) {
    const std::optional<SavedMatch> read = read_saved_match(text);
    ASSERT_TRUE(read.has_value()) << "after action " << action;
    EXPECT_EQ(seen(read->match), seen(match)) << "after action " << action;
    EXPECT_EQ(read->match.log(), match.log()) << "after action " << action;
    EXPECT_EQ(read->setup, kSetup);
    EXPECT_EQ(read->key, kKey);
}

// After every action the kept file, rewritten whole now and then with lines added between, reads
// back as the match itself, and as the whole text of it reads.
TEST(SavedJournal, AFileRewrittenAndAddedToResumesToTheSameMatchAsTheWholeText) {
    MatchPlay match(long_match());
    KeptFile file;
    std::mt19937 rng(11);
    for (int action = 1; action <= 700 && !match.won(); ++action) {
        const std::size_t done = match.done_count();
        const std::size_t log_size = match.log().size();
        act(match, rng);
        if (match.done_count() == done && match.log().size() == log_size) continue;  // refused: nothing to keep
        file.after(match);
        expect_same_match(file.text, match, action);
        if (HasFailure()) return;
    }
    EXPECT_EQ(seen(read_saved_match(file.text)->match),
              seen(read_saved_match(write_saved_match(match, kSetup, kKey))->match));
    EXPECT_GE(file.wholes, 3) << "rewritten now and then";
    EXPECT_GT(file.lines, 20 * file.wholes) << "mostly a line an action";
    EXPECT_NE(file.text.find("\nend\n"), std::string::npos);
}

// A crash while a line is added leaves part of it without its line break: the match comes back
// as it stood before that action, however much of the line was written.
TEST(SavedJournal, ATornLastLineIsLeftOutAndTheMatchResumesToTheLastWholeAction) {
    MatchPlay match(long_match());
    KeptFile file;
    std::mt19937 rng(3);
    for (int action = 0; action < 40; ++action) {
        act(match, rng);
        if (match.can_undo()) file.after(match);
    }
    const struct {
        const char* name;
        std::function<void(MatchPlay&)> action;
    } cases[] = {
        {"a dart", [](MatchPlay& m) { m.throw_dart(Dart::treble(19)); }},
        {"a change of turn", [](MatchPlay& m) { m.change_player(); }},
        {"an undo", [](MatchPlay& m) { m.undo(); }},
        {"a redo", [](MatchPlay& m) { m.redo(); }},
    };
    for (const auto& c : cases) {
        const Seen before = seen(match);
        const std::string text_before = file.text;
        c.action(match);
        file.after(match);
        const std::string line = file.last_line();
        ASSERT_EQ(file.text, text_before + line) << c.name << ": a line was added";
        for (std::size_t kept = 0; kept < line.size(); ++kept) {
            const std::optional<SavedMatch> read = read_saved_match(text_before + line.substr(0, kept));
            ASSERT_TRUE(read.has_value()) << c.name << ", " << kept << " bytes of " << line;
            EXPECT_EQ(seen(read->match), before) << c.name << ", " << kept << " bytes of " << line;
        }
        expect_same_match(file.text, match, 0);
    }
}

// The line names what the players did; anything else, or a change of what the header says, is
// written whole.
TEST(SavedJournal, EachActionIsOneLineAndAnythingElseIsWrittenWhole) {
    MatchPlay match(long_match());
    SavedMatchJournal journal;
    const auto next = [&](const SetupChoice& setup = kSetup, const std::string& key = kKey) {
        const SavedMatchWrite write = journal.after_action(match, setup, key);
        return write.whole ? std::string("whole") : write.text;
    };
    for (int dart = 0; dart < 20; ++dart) match.throw_dart(Dart::miss());
    EXPECT_EQ(next(), "whole") << "the first write";
    match.throw_dart(Dart::treble(20));
    EXPECT_EQ(next(), "do T20\n");
    match.change_player();
    EXPECT_EQ(next(), "do change\n");
    match.undo();
    EXPECT_EQ(next(), "undo\n");
    match.redo();
    EXPECT_EQ(next(), "redo\n");
    match.undo();
    EXPECT_EQ(next(), "undo\n");
    match.throw_dart(Dart::double_bull());  // in place of the change taken back
    EXPECT_EQ(next(), "do DBull\n");
    match.undo();
    EXPECT_EQ(next(), "undo\n");
    match.throw_dart(Dart::double_bull());  // the same dart again: as good as a redo
    EXPECT_EQ(next(), "redo\n");

    match.throw_dart(Dart::miss());
    match.throw_dart(Dart::miss());
    EXPECT_EQ(next(), "whole") << "two actions in one write";
    match.throw_dart(Dart::miss());
    EXPECT_EQ(next(SetupChoice{k501, 2}), "whole") << "another setup choice";
    match.throw_dart(Dart::miss());
    EXPECT_EQ(next(SetupChoice{k501, 2}, "match-2"), "whole") << "another key";
    match.throw_dart(Dart::miss());
    journal.write_whole_next();
    EXPECT_EQ(next(), "whole") << "asked for";
    match = MatchPlay(long_match());
    match.throw_dart(Dart::miss());
    journal.write_whole_next();
    EXPECT_EQ(next(), "whole") << "a new match";

    // While undo and redo would make the lines outnumber the actions, sooner: the whole text is
    // no longer than the lines.
    for (int dart = 0; dart < 9; ++dart) match.throw_dart(Dart::miss());
    journal.write_whole_next();
    ASSERT_EQ(next(), "whole");
    int steps = 0;
    for (; steps < 1000; ++steps) {
        steps % 2 ? match.redo() : match.undo();
        if (next() == "whole") break;
    }
    EXPECT_EQ(steps, 10);
    // Else every kRewriteEvery lines.
    int lines = 0;
    for (std::size_t i = 0; i < 2 * SavedMatchJournal::kRewriteEvery; ++i) {
        match.throw_dart(Dart::miss());
        if (next() == "whole") break;
        ++lines;
    }
    EXPECT_EQ(lines, static_cast<int>(SavedMatchJournal::kRewriteEvery));
}

// The journal follows a won match no further: an action after the win is refused with the file.
TEST(SavedJournal, AnActionAfterTheWinRefusesTheFile) {
    MatchSettings one_leg;
    one_leg.game = k501;
    MatchPlay won(one_leg);
    win_leg(won, 1);
    ASSERT_TRUE(won.won());
    const std::string text = write_saved_match(won, kSetup);
    ASSERT_TRUE(read_saved_match(text + "undo\n").has_value());
    for (const char* line : {"do T20\n", "do change\n", "redo\n"}) {
        EXPECT_FALSE(read_saved_match(text + line).has_value()) << line;
    }
}

}  // namespace
}  // namespace quendel::testing

/*
 * Tests that each MatchSession step is first told through the acted signal, with its facts in
 * order, and then passed to the presenter with the leg as it stood before the step. The Journal
 * fixture writes both into one list of strings, so a test can compare the exact sequence that one
 * call adds. The helpers play 301 legs to a known score: five T20 rounds leave Anna on 1. The
 * later tests put a computer team at the board. They check that person input is refused during its
 * turn, that a match gets a seed from the seed source, and that undo and redo treat the computer's
 * darts together with the person's action before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match_session.h"

using namespace quendel;

namespace {

// Writes down, in order, every signal of the session and every call of its presenter.
struct Journal {
    MatchSession session;
    std::vector<std::string> lines;
    std::function<void()> while_presenting;  // run inside the presenter, once
    std::vector<MatchState> shown_after;      // the leg before each step the presenter was given

    Journal() {
        session.set_presenter([this](const MatchEvent&, const MatchState& before, const Outcome&) {
            lines.push_back("present");
            shown_after.push_back(before);
            // std::exchange empties the hook before it runs, so steps taken inside it reach this
            // presenter again without running the hook a second time.
            if (while_presenting) std::exchange(while_presenting, nullptr)();
        });
        // Each signal adds one line for its kind, then one line for each fact in the order the
        // event holds them. "undone" therefore stands alone when the event has no facts.
        QObject::connect(&session, &MatchSession::acted, [this](const MatchEvent& event) {
            lines.push_back(kind_name(event.kind));
            for (const Fact& fact : event.facts) lines.push_back(fact_line(fact));
        });
    }

    static std::string kind_name(MatchEvent::Kind kind) {
        switch (kind) {
            case MatchEvent::Kind::Played: return "played";
            case MatchEvent::Kind::Undone: return "undone";
            case MatchEvent::Kind::Started: return "match started";
            case MatchEvent::Kind::Resumed: return "resumed";
        }
        // Reached only for a value outside the listed kinds.
        return "?";
    }

    static std::string fact_line(const Fact& f) {
        const std::string team = std::to_string(f.team);
        // Set and leg are joined as "set.leg", so set 1, leg 2 gives "1.2".
        const std::string leg = std::to_string(f.set_number) + "." + std::to_string(f.leg_number);
        switch (f.kind) {
            // The dart is printed by its short name: a treble 20 gives "T20" and a single 5 gives
            // "5".
            case Fact::Kind::DartScored: return "dart " + team + " " + f.dart.dart.short_name();
            case Fact::Kind::TotalScored:
                return "total " + team + " " + std::to_string(f.total.points) + " in " + std::to_string(f.total.darts);
            case Fact::Kind::Bust: return "bust " + team;
            case Fact::Kind::TurnEnded: return "turn ended " + team;
            case Fact::Kind::LegWon: return "leg won " + team + " " + leg;
            case Fact::Kind::SetWon: return "set won " + team + " " + std::to_string(f.set_number);
            case Fact::Kind::MatchWon: return "match won " + team;
            case Fact::Kind::LegBegun: return "leg begun " + leg + " by " + team;
        }
        // Reached only for a fact kind outside the listed ones.
        return "?";
    }


    // What the next calls add to the journal.
    std::vector<std::string> after(const std::function<void()>& act) {
        // Clearing first means the result holds only what act added, not earlier setup.
        lines.clear();
        act();
        return lines;
    }
};

// Four names are always given, enough for every team index the tests use. One leg wins a set
// unless legs is given.
MatchSettings settings_of(GameType game, int legs = 1, OutRule out = OutRule::Straight) {
    MatchSettings settings;
    settings.game = game;
    settings.names = {"Anna", "Ben", "Team 3", "Team 4"};
    settings.legs_to_win_set = legs;
    settings.out = out;
    return settings;
}

using Lines = std::vector<std::string>;

TEST(MatchSession, BeforeAMatchNothingIsTakenAndTheStateHasNoGame) {
    Journal j;
    EXPECT_FALSE(j.session.has_match());
    EXPECT_EQ(j.session.play(), nullptr);
    EXPECT_FALSE(j.session.state().game_on);
    EXPECT_FALSE(j.session.offers(Dart::single(20)));
    EXPECT_EQ(j.after([&] {
        EXPECT_FALSE(j.session.throw_dart(Dart::single(20)));
        EXPECT_FALSE(j.session.undo());
        EXPECT_FALSE(j.session.redo());
    }),
              Lines{});
    // A change of turn is still shown (the player-change window opens for no team) and kept nowhere.
    const Lines change = j.after([&] { EXPECT_TRUE(j.session.change_player()); });
    ASSERT_EQ(change.size(), 2u);
    EXPECT_EQ(change.front(), "played");
    EXPECT_EQ(change[1], "present");
    EXPECT_EQ(j.shown_after.back(), MatchState{});
    EXPECT_FALSE(j.session.has_match());
    EXPECT_EQ(j.session.state(), MatchState{});
}

TEST(MatchSession, ANewMatchIsToldThenShown) {
    Journal j;
    EXPECT_EQ(j.after([&] { j.session.new_match(settings_of(GameType::Game301)); }),
              (Lines{"match started", "leg begun 1.1 by 1", "present"}));
    EXPECT_TRUE(j.session.state().game_on);
    EXPECT_EQ(j.session.state().score[1], 301);
}

// One round: Anna throws one dart and passes, Ben passes.
void round_of(MatchSession& session, const Dart& dart) {
    // Each round must begin on Anna's turn. The first change_player ends her visit after one dart,
    // and the second passes Ben's turn without a dart.
    ASSERT_EQ(session.state().cur_team, 1);
    ASSERT_TRUE(session.throw_dart(dart));
    ASSERT_TRUE(session.change_player());
    ASSERT_TRUE(session.change_player());
}

// Five rounds of T20 leave Anna on 1 in 301.
void leave_anna_on_one(MatchSession& session) {
    // 301 - 5 × 60 = 1.
    for (int round = 0; round < 5; ++round) round_of(session, Dart::treble(20));
    ASSERT_EQ(session.state().score[1], 1);
}

// A dart is told with its facts in order before it is shown, and the window is given the leg as
// it stood before it.
TEST(MatchSession, TheSignalsOfADartAndABustComeInTheFactsOrder) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game301, 2));
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::treble(20))); }),
              (Lines{"played", "dart 1 T20", "present"}));
    // The second T20. The third dart fills the visit, so its facts add "turn ended 1" after the
    // dart.
    j.session.throw_dart(Dart::treble(20));
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::treble(20))); }),
              (Lines{"played", "dart 1 T20", "turn ended 1", "present"}));
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.change_player()); }),
              (Lines{"played", "turn ended 2", "present"}));

    Journal k;
    k.session.new_match(settings_of(GameType::Game301, 2));
    leave_anna_on_one(k.session);
    // A single 5 on 1 would go below zero, so it busts. The score stays at 1 and the turn passes
    // to team 2, but the presenter gets the state from before, with team 1 to throw.
    EXPECT_EQ(k.after([&] { EXPECT_TRUE(k.session.throw_dart(Dart::single(5))); }),
              (Lines{"played", "dart 1 5", "bust 1", "turn ended 1", "present"}));
    EXPECT_EQ(k.session.state().score[1], 1);
    EXPECT_EQ(k.session.state().cur_team, 2);
    ASSERT_FALSE(k.shown_after.empty());
    EXPECT_EQ(k.shown_after.back().score[1], 1);
    EXPECT_EQ(k.shown_after.back().cur_team, 1) << "the bust is shown from Anna's turn";
}

// A leg's win is told, then the next leg's beginning, with its starter.
TEST(MatchSession, ALegWonAndTheNextLegBegunAreToldInOrder) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game301, 2));
    leave_anna_on_one(j.session);
    // With two legs needed for the set, the straight-out single 1 wins only the leg. Leg 1.2 is
    // then begun by team 2 from 301.
    const Lines leg = j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::single(1))); });
    ASSERT_EQ(leg.size(), 5u);
    EXPECT_EQ(Lines(leg.begin(), leg.end() - 1), (Lines{"played", "dart 1 1", "leg won 1 1.1", "leg begun 1.2 by 2"}));
    // Only the prefix of the last line is checked, and it must be the presenter's.
    EXPECT_EQ(leg.back().rfind("present", 0), 0u) << leg.back();
    EXPECT_EQ(j.session.state().cur_team, 2);
    EXPECT_EQ(j.session.state().score[1], 301);
    EXPECT_EQ(j.session.play()->legs_won(1), 1);
    EXPECT_EQ(j.session.play()->leg_number(), 2);
}

TEST(MatchSession, AMatchIsWonOnce) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game301));
    leave_anna_on_one(j.session);
    // With the default one leg to win, this checkout wins the match, so no next leg is begun.
    const Lines win = j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::single(1))); });
    ASSERT_GE(win.size(), 3u);
    EXPECT_EQ(win.back().rfind("present", 0), 0u) << win.back();
    EXPECT_EQ(std::count(win.begin(), win.end(), "match won 1"), 1);
    EXPECT_EQ(std::count(win.begin(), win.end(), "leg begun 1.2 by 2"), 0);
    EXPECT_TRUE(j.session.play()->won());
    EXPECT_FALSE(j.session.offers(Dart::single(20)));
    // Once the match is won, change_player is refused and nothing is signalled.
    EXPECT_EQ(j.after([&] { EXPECT_FALSE(j.session.change_player()); }), Lines{});
}

// The step is told and final before it is shown: whatever starts while it is being shown (a
// message is up, a timer ticks) is taken as a step of its own, after it.
TEST(MatchSession, ActionsWhileAStepIsShownAreTakenAfterIt) {
    Journal j;
    j.session.new_match(settings_of(GameType::Cricket));
    std::vector<bool> taken;
    // In Cricket a T20 gives three marks on 20. Each of the four calls inside the hook is told and
    // shown as a step of its own. The undo takes back the change of player, and the redo plays it
    // again, so three steps remain done: T20, S19 and the change.
    j.while_presenting = [&] {
        EXPECT_EQ(j.session.state().marks[1][20], 3);  // the step being shown is already the match's
        taken = {j.session.throw_dart(Dart::single(19)), j.session.change_player(), j.session.undo(),
                 j.session.redo()};
    };
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::treble(20))); }),
              (Lines{"played", "dart 1 T20", "present", "played", "dart 1 19", "present", "played",
                     "turn ended 1", "present", "undone", "present", "played", "turn ended 1",
                     "present"}));
    EXPECT_EQ(taken, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(j.session.state().marks[1][19], 1);
    EXPECT_EQ(j.session.state().cur_team, 2);
    EXPECT_EQ(j.session.play()->done_count(), 3u);
}

TEST(MatchSession, UndoReprintsThenSaysUndoneAndRedoPlaysTheStepAgain) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game501));
    j.session.throw_dart(Dart::treble(20));
    // An undo is told as "undone" with no fact lines, then shown.
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.undo()); }), (Lines{"undone", "present"}));
    EXPECT_EQ(j.session.state().score[1], 501);
    EXPECT_FALSE(j.session.play()->can_undo());
    EXPECT_EQ(j.after([&] { EXPECT_FALSE(j.session.undo()); }), Lines{});
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.redo()); }),
              (Lines{"played", "dart 1 T20", "present"}));
    // 501 - 60 = 441, the same as the first throw.
    EXPECT_EQ(j.session.state().score[1], 441);
    EXPECT_FALSE(j.session.redo());
}

// Taking back a leg's winning dart brings that leg back, with the board offered again.
TEST(MatchSession, UndoReachesBackOverALegsEnd) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game301, 2));
    leave_anna_on_one(j.session);
    // This single 1 wins leg 1 and moves play to leg 2. One undo brings back leg 1 with Anna on 1
    // and no leg won.
    j.session.throw_dart(Dart::single(1));
    ASSERT_EQ(j.session.play()->leg_number(), 2);
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.undo()); }), (Lines{"undone", "present"}));
    EXPECT_EQ(j.session.play()->leg_number(), 1);
    EXPECT_EQ(j.session.play()->legs_won(1), 0);
    EXPECT_EQ(j.session.state().score[1], 1);
    EXPECT_TRUE(j.session.redo());
    EXPECT_EQ(j.session.play()->leg_number(), 2);
    EXPECT_EQ(j.session.play()->legs_won(1), 1);
}

TEST(MatchSession, AResumedMatchIsShownAsItStands) {
    // The MatchPlay is played outside any session. resume shows it as it stands and keeps its undo
    // history.
    MatchPlay saved(settings_of(GameType::Game501));
    saved.throw_dart(Dart::treble(20));
    Journal j;
    EXPECT_EQ(j.after([&] { j.session.resume(saved); }),
              (Lines{"resumed", "present"}));
    EXPECT_EQ(j.session.state().score[1], 441);
    EXPECT_TRUE(j.session.play()->can_undo());
}

TEST(MatchSession, WithNoPresenterTheStepsAreStillTold) {
    MatchSession session;
    int changes = 0;
    QObject::connect(&session, &MatchSession::acted, [&] { ++changes; });
    // Default settings with no presenter still give two signals: one for the start and one for the
    // dart.
    session.new_match({});
    EXPECT_TRUE(session.throw_dart(Dart::single(20)));
    EXPECT_EQ(changes, 2);
}

}  // namespace

// --- a computer at the board ---

MatchSettings anna_v_computer(std::uint64_t seed = 0) {
    MatchSettings settings = settings_of(GameType::Game501, 1, OutRule::Double);
    settings.names[1] = default_computer_name(6);
    settings.computer_levels = {kPerson, 6, kPerson, kPerson};
    settings.computer_seed = seed;
    return settings;
}

// Anna's turn of three darts, then the computer's three.
void round_against_the_computer(MatchSession& session, const Dart& dart) {
    // Three darts end Anna's visit and hand the turn to the computer. The inner loop stops as soon
    // as computer_to_throw turns false, which may happen before three darts.
    for (int d = 0; d < 3; ++d) ASSERT_TRUE(session.throw_dart(dart));
    ASSERT_TRUE(session.computer_to_throw());
    for (int d = 0; d < 3 && session.computer_to_throw(); ++d) ASSERT_TRUE(session.throw_computer_dart());
    ASSERT_FALSE(session.computer_to_throw());
}

TEST(MatchSession, WhileTheComputerThrowsThePlayersAreRefused) {
    Journal j;
    j.session.new_match(anna_v_computer(5));
    // throw_computer_dart is refused while a person is to throw.
    EXPECT_FALSE(j.session.throw_computer_dart()) << "Anna's turn";
    for (int d = 0; d < 3; ++d) ASSERT_TRUE(j.session.throw_dart(Dart::single(20)));
    ASSERT_TRUE(j.session.computer_to_throw());
    // During the computer's turn, every person input is refused and signals nothing.
    EXPECT_EQ(j.after([&] {
        EXPECT_FALSE(j.session.offers(Dart::single(20)));
        EXPECT_FALSE(j.session.throw_dart(Dart::single(20)));
        EXPECT_FALSE(j.session.change_player());
    }),
              Lines{});
    const Lines computer = j.after([&] { EXPECT_TRUE(j.session.throw_computer_dart()); });
    // The computer's first dart gives three lines: "played", its dart fact and "present".
    ASSERT_EQ(computer.size(), 3u);
    EXPECT_EQ(computer[1].rfind("dart 2 ", 0), 0u) << "told as a dart of the computer's team: " << computer[1];
}

TEST(MatchSession, ANewMatchWithAComputerGetsASeedFromTheSourceUnlessItHasOne) {
    Journal j;
    j.session.set_seed_source([] { return std::uint64_t{1234}; });
    j.session.new_match(anna_v_computer());
    // A seed of 0 is replaced from the source, a non-zero seed is kept, and a match without a
    // computer keeps 0.
    EXPECT_EQ(j.session.play()->settings().computer_seed, 1234u);
    j.session.new_match(anna_v_computer(77));
    EXPECT_EQ(j.session.play()->settings().computer_seed, 77u);
    j.session.new_match(settings_of(GameType::Game501));
    EXPECT_EQ(j.session.play()->settings().computer_seed, 0u) << "no computer, no seed";
}

// Undo during the computer's turn, or just after it, takes back its darts and Anna's last dart;
// redo plays them all again, the same darts.
TEST(MatchSession, UndoTakesTheComputersDartsBackWithThePersonsActionBeforeThem) {
    // The test runs with one computer dart thrown and with three. One undo removes those darts and
    // Anna's third dart, so with three computer darts it gives four "undone" lines and done_count
    // falls by four. dart_no 2 then marks her third dart as the next to throw.
    for (int computer_darts : {1, 3}) {
        Journal j;
        j.session.new_match(anna_v_computer(31));
        round_against_the_computer(j.session, Dart::single(20));
        for (int d = 0; d < 3; ++d) ASSERT_TRUE(j.session.throw_dart(Dart::single(19)));
        for (int d = 0; d < computer_darts; ++d) ASSERT_TRUE(j.session.throw_computer_dart());
        // The log is copied before the undo so that one redo can be checked to restore every step.
        const std::vector<Action> log(j.session.play()->log());
        const std::size_t done = j.session.play()->done_count();

        const Lines undo = j.after([&] { EXPECT_TRUE(j.session.undo()); });
        EXPECT_EQ(std::count(undo.begin(), undo.end(), "undone"), computer_darts + 1);
        EXPECT_EQ(j.session.play()->done_count(), done - computer_darts - 1);
        EXPECT_EQ(j.session.state().cur_team, 1) << "Anna's third dart is to throw again";
        EXPECT_EQ(j.session.state().dart_no, 2);
        EXPECT_FALSE(j.session.computer_to_throw());

        EXPECT_TRUE(j.session.redo());
        EXPECT_EQ(j.session.play()->log(), log);
        EXPECT_EQ(j.session.play()->done_count(), done) << "the same darts, all of them";
    }
}

// The computer's dart after an undo and the same person dart again is compared with the one it
// threw before the undo. The undo therefore does not use up the computer's draws.
TEST(MatchSession, AfterAnUndoAndAnotherDartTheComputerThrowsFromTheSameDraws) {
    Journal j;
    j.session.new_match(anna_v_computer(8));
    for (int d = 0; d < 3; ++d) ASSERT_TRUE(j.session.throw_dart(Dart::single(20)));
    ASSERT_TRUE(j.session.throw_computer_dart());
    const Action first = j.session.play()->log().back();
    ASSERT_TRUE(j.session.undo());
    ASSERT_TRUE(j.session.throw_dart(Dart::single(20)));  // the same dart as before, typed again
    ASSERT_TRUE(j.session.throw_computer_dart());
    EXPECT_EQ(j.session.play()->log().back(), first);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/presentation.h"
#include "match_session.h"

using namespace quendel;

namespace {

// Writes down, in order, every signal of the session and every call of its presenter.
struct Journal {
    MatchSession session;
    std::vector<std::string> lines;
    std::function<void()> while_presenting;  // run inside the presenter, once

    Journal() {
        session.set_presenter([this](const Outcome& outcome) {
            std::string cues = "present";
            for (const Cue& cue : outcome.cues) cues += " " + cue_name(cue);
            lines.push_back(cues);
            if (while_presenting) std::exchange(while_presenting, nullptr)();
        });
        QObject::connect(&session, &MatchSession::settled, [this] { lines.push_back("settled"); });
        QObject::connect(&session, &MatchSession::dart_scored, [this](int team, const ThrownDart& d) {
            lines.push_back("dart " + std::to_string(team) + " " + d.dart.short_name());
        });
        QObject::connect(&session, &MatchSession::bust, [this](int team) { lines.push_back("bust " + std::to_string(team)); });
        QObject::connect(&session, &MatchSession::turn_ended,
                         [this](int team) { lines.push_back("turn ended " + std::to_string(team)); });
        QObject::connect(&session, &MatchSession::leg_begun, [this](int set, int leg, int starter) {
            lines.push_back("leg begun " + std::to_string(set) + "." + std::to_string(leg) + " by " +
                            std::to_string(starter));
        });
        QObject::connect(&session, &MatchSession::leg_won, [this](int team, int set, int leg) {
            lines.push_back("leg won " + std::to_string(team) + " " + std::to_string(set) + "." + std::to_string(leg));
        });
        QObject::connect(&session, &MatchSession::set_won, [this](int team, int set) {
            lines.push_back("set won " + std::to_string(team) + " " + std::to_string(set));
        });
        QObject::connect(&session, &MatchSession::match_won,
                         [this](int team) { lines.push_back("match won " + std::to_string(team)); });
        QObject::connect(&session, &MatchSession::undone, [this] { lines.push_back("undone"); });
        QObject::connect(&session, &MatchSession::match_started, [this] { lines.push_back("match started"); });
        QObject::connect(&session, &MatchSession::changed, [this] { lines.push_back("changed"); });
    }

    static std::string cue_name(const Cue& cue) {
        switch (cue.kind) {
            case Cue::Kind::Message: return "message(" + cue.text + ")";
            case Cue::Kind::BoardOff: return "board-off";
            case Cue::Kind::BoardForGame: return "board";
            case Cue::Kind::Timers: return "timers";
            case Cue::Kind::Print: return "print";
        }
        return "?";
    }

    // What the next calls add to the journal.
    std::vector<std::string> after(const std::function<void()>& act) {
        lines.clear();
        act();
        return lines;
    }
};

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
    ASSERT_GE(change.size(), 3u);
    EXPECT_EQ(change.front(), "settled");
    EXPECT_NE(change[1].find("timers"), std::string::npos) << change[1];
    EXPECT_EQ(change.back(), "changed");
    EXPECT_FALSE(j.session.has_match());
    EXPECT_EQ(j.session.state(), MatchState{});
}

TEST(MatchSession, ANewMatchIsShownThenTold) {
    Journal j;
    EXPECT_EQ(j.after([&] { j.session.new_match(settings_of(GameType::Game301)); }),
              (Lines{"settled", "present print board", "match started", "leg begun 1.1 by 1", "changed"}));
    EXPECT_TRUE(j.session.state().game_on);
    EXPECT_EQ(j.session.state().score[1], 301);
}

// One round: Anna throws one dart and passes, Ben passes.
void round_of(MatchSession& session, const Dart& dart) {
    ASSERT_EQ(session.state().cur_team, 1);
    ASSERT_TRUE(session.throw_dart(dart));
    ASSERT_TRUE(session.change_player());
    ASSERT_TRUE(session.change_player());
}

// Five rounds of T20 leave Anna on 1 in 301.
void leave_anna_on_one(MatchSession& session) {
    for (int round = 0; round < 5; ++round) round_of(session, Dart::treble(20));
    ASSERT_EQ(session.state().score[1], 1);
}

// The orders of a dart's signals: settled before the presentation, the facts after it, changed
// last; the cues in the engine's order (the bust's message first, then its two redraws).
TEST(MatchSession, TheSignalsOfADartAndABustComeInTheFactsOrder) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game301, 2));
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::treble(20))); }),
              (Lines{"settled", "present print", "dart 1 T20", "changed"}));
    j.session.throw_dart(Dart::treble(20));
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::treble(20))); }),
              (Lines{"settled", "present print timers print", "dart 1 T20", "turn ended 1", "changed"}));
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.change_player()); }),
              (Lines{"settled", "present timers print", "turn ended 2", "changed"}));

    Journal k;
    k.session.new_match(settings_of(GameType::Game301, 2));
    leave_anna_on_one(k.session);
    EXPECT_EQ(k.after([&] { EXPECT_TRUE(k.session.throw_dart(Dart::single(5))); }),
              (Lines{"settled", "present message(BUST!!!!) timers print print", "dart 1 5", "bust 1", "turn ended 1",
                     "changed"}));
    EXPECT_EQ(k.session.state().score[1], 1);
    EXPECT_EQ(k.session.state().cur_team, 2);
}

// A leg's win is told, then the next leg's beginning, with its starter.
TEST(MatchSession, ALegWonAndTheNextLegBegunAreToldInOrder) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game301, 2));
    leave_anna_on_one(j.session);
    const Lines leg = j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::single(1))); });
    ASSERT_GE(leg.size(), 3u);
    EXPECT_EQ(leg.front(), "settled");
    EXPECT_EQ(leg[1].rfind("present message(Anna wins the leg, 1\u20130)", 0), 0u) << leg[1];
    EXPECT_EQ(Lines(leg.begin() + 2, leg.end()),
              (Lines{"dart 1 1", "leg won 1 1.1", "leg begun 1.2 by 2", "changed"}));
    EXPECT_EQ(j.session.state().cur_team, 2);
    EXPECT_EQ(j.session.state().score[1], 301);
    EXPECT_EQ(j.session.play()->legs_won(1), 1);
    EXPECT_EQ(j.session.play()->leg_number(), 2);
}

TEST(MatchSession, AMatchIsWonOnce) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game301));
    leave_anna_on_one(j.session);
    const Lines win = j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::single(1))); });
    ASSERT_GE(win.size(), 3u);
    EXPECT_EQ(win[1].rfind("present message(Anna Wins!!)", 0), 0u) << win[1];
    EXPECT_EQ(std::count(win.begin(), win.end(), "match won 1"), 1);
    EXPECT_EQ(std::count(win.begin(), win.end(), "leg begun 1.2 by 2"), 0);
    EXPECT_EQ(win.back(), "changed");
    EXPECT_TRUE(j.session.play()->won());
    EXPECT_FALSE(j.session.offers(Dart::single(20)));
    EXPECT_EQ(j.after([&] { EXPECT_FALSE(j.session.change_player()); }), Lines{});
}

// Whatever the presenter (or a message box's event loop inside it) starts is refused.
TEST(MatchSession, ActionsAreRefusedWhilePresenting) {
    Journal j;
    j.session.new_match(settings_of(GameType::Cricket));
    j.session.throw_dart(Dart::single(20));
    std::vector<bool> taken;
    j.while_presenting = [&] {
        EXPECT_TRUE(j.session.presenting());
        EXPECT_FALSE(j.session.offers(Dart::single(19)));
        taken = {j.session.throw_dart(Dart::single(19)), j.session.change_player(), j.session.undo(),
                 j.session.redo()};
        j.session.new_match(settings_of(GameType::Game501));
    };
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.throw_dart(Dart::treble(20))); }),
              (Lines{"settled", "present print", "dart 1 T20", "changed"}));
    EXPECT_EQ(taken, (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(j.session.presenting());
    EXPECT_EQ(j.session.state().game_type, GameType::Cricket);
    EXPECT_EQ(j.session.state().marks[1][20], 3);
    EXPECT_EQ(j.session.play()->done_count(), 2u);
    EXPECT_TRUE(j.session.throw_dart(Dart::single(19)));  // and afterwards, taken again
}

TEST(MatchSession, UndoReprintsThenSaysUndoneAndRedoPlaysTheStepAgain) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game501));
    j.session.throw_dart(Dart::treble(20));
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.undo()); }), (Lines{"settled", "present print", "undone", "changed"}));
    EXPECT_EQ(j.session.state().score[1], 501);
    EXPECT_FALSE(j.session.play()->can_undo());
    EXPECT_EQ(j.after([&] { EXPECT_FALSE(j.session.undo()); }), Lines{});
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.redo()); }),
              (Lines{"settled", "present print", "dart 1 T20", "changed"}));
    EXPECT_EQ(j.session.state().score[1], 441);
    EXPECT_FALSE(j.session.redo());
}

// Taking back a leg's winning dart brings that leg back, with the board offered again.
TEST(MatchSession, UndoReachesBackOverALegsEnd) {
    Journal j;
    j.session.new_match(settings_of(GameType::Game301, 2));
    leave_anna_on_one(j.session);
    j.session.throw_dart(Dart::single(1));
    ASSERT_EQ(j.session.play()->leg_number(), 2);
    EXPECT_EQ(j.after([&] { EXPECT_TRUE(j.session.undo()); }), (Lines{"settled", "present print", "undone", "changed"}));
    EXPECT_EQ(j.session.play()->leg_number(), 1);
    EXPECT_EQ(j.session.play()->legs_won(1), 0);
    EXPECT_EQ(j.session.state().score[1], 1);
    EXPECT_TRUE(j.session.redo());
    EXPECT_EQ(j.session.play()->leg_number(), 2);
    EXPECT_EQ(j.session.play()->legs_won(1), 1);
}

TEST(MatchSession, AResumedMatchIsShownAsItStands) {
    MatchPlay saved(settings_of(GameType::Game501));
    saved.throw_dart(Dart::treble(20));
    Journal j;
    EXPECT_EQ(j.after([&] { j.session.resume(saved); }),
              (Lines{"settled", "present board print", "match started", "changed"}));
    EXPECT_EQ(j.session.state().score[1], 441);
    EXPECT_TRUE(j.session.play()->can_undo());
}

TEST(MatchSession, WithNoPresenterTheSignalsStillCome) {
    MatchSession session;
    int changes = 0;
    QObject::connect(&session, &MatchSession::changed, [&] { ++changes; });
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
    for (int d = 0; d < 3; ++d) ASSERT_TRUE(session.throw_dart(dart));
    ASSERT_TRUE(session.computer_to_throw());
    for (int d = 0; d < 3 && session.computer_to_throw(); ++d) ASSERT_TRUE(session.throw_computer_dart());
    ASSERT_FALSE(session.computer_to_throw());
}

TEST(MatchSession, WhileTheComputerThrowsThePlayersAreRefused) {
    Journal j;
    j.session.new_match(anna_v_computer(5));
    EXPECT_FALSE(j.session.throw_computer_dart()) << "Anna's turn";
    for (int d = 0; d < 3; ++d) ASSERT_TRUE(j.session.throw_dart(Dart::single(20)));
    ASSERT_TRUE(j.session.computer_to_throw());
    EXPECT_EQ(j.after([&] {
        EXPECT_FALSE(j.session.offers(Dart::single(20)));
        EXPECT_FALSE(j.session.throw_dart(Dart::single(20)));
        EXPECT_FALSE(j.session.change_player());
    }),
              Lines{});
    const Lines computer = j.after([&] { EXPECT_TRUE(j.session.throw_computer_dart()); });
    ASSERT_EQ(computer.size(), 4u);
    EXPECT_EQ(computer[2].rfind("dart 2 ", 0), 0u) << "told as a dart of the computer's team: " << computer[2];
}

TEST(MatchSession, ANewMatchWithAComputerGetsASeedFromTheSourceUnlessItHasOne) {
    Journal j;
    j.session.set_seed_source([] { return std::uint64_t{1234}; });
    j.session.new_match(anna_v_computer());
    EXPECT_EQ(j.session.play()->settings().computer_seed, 1234u);
    j.session.new_match(anna_v_computer(77));
    EXPECT_EQ(j.session.play()->settings().computer_seed, 77u);
    j.session.new_match(settings_of(GameType::Game501));
    EXPECT_EQ(j.session.play()->settings().computer_seed, 0u) << "no computer, no seed";
}

// Undo during the computer's turn, or just after it, takes back its darts and Anna's last dart;
// redo plays them all again, the same darts.
TEST(MatchSession, UndoTakesTheComputersDartsBackWithThePersonsActionBeforeThem) {
    for (int computer_darts : {1, 3}) {
        Journal j;
        j.session.new_match(anna_v_computer(31));
        round_against_the_computer(j.session, Dart::single(20));
        for (int d = 0; d < 3; ++d) ASSERT_TRUE(j.session.throw_dart(Dart::single(19)));
        for (int d = 0; d < computer_darts; ++d) ASSERT_TRUE(j.session.throw_computer_dart());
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

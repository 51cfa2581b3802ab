// Who throws first in a new match through the session: the chosen team, a team drawn from the
// seed source, or a bull-up before the first leg; later legs go round from there.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "match_session.h"

using namespace quendel;

namespace {

// Builds a 301 match won at two legs a set and two sets, so a match starts many legs. The `way`
// and `first_starter` values go into the settings unchanged.
MatchSettings match_of(int teams, FirstThrow way, int first_starter = 1) {
    MatchSettings settings;
    settings.game = GameType::Game301;
    settings.teams = teams;
    settings.legs_to_win_set = 2;
    settings.sets_to_win_match = 2;
    settings.first_throw = way;
    settings.first_starter = first_starter;
    return settings;
}

// The starters of the legs begun, as the session tells them, and the bull-up's moves.
struct Followed {
    MatchSession session;
    std::vector<int> leg_starters;
    int bull_up_moves = 0;
    int started = 0;

    // Records every leg starter the session reports, even the first leg's, so `leg_starters` lists
    // all legs begun in order. It also counts Started events and bull-up moves.
    Followed() {
        QObject::connect(&session, &MatchSession::acted, [this](const MatchEvent& event) {
            if (event.kind == MatchEvent::Kind::Started) ++started;
            for (const Fact& fact : event.facts) {
                if (fact.kind == Fact::Kind::LegBegun) leg_starters.push_back(fact.team);
            }
        });
        QObject::connect(&session, &MatchSession::bull_up_moved, [this] { ++bull_up_moves; });
    }

    // The leg's starter checks out from 301 in two visits; everyone else misses.
    void starter_wins_leg() {
        // The starter is taken before the loop because `leg_starter()` moves on as soon as the
        // next leg begins.
        const int starter = session.play()->leg_starter();
        const int leg = session.play()->leg_number(), set = session.play()->set_number();
        // Stops as soon as the leg or set number changes or the match is won. The 40-dart cap
        // keeps a leg that never ends from looping forever.
        for (int darts = 0; darts < 40 && session.play()->leg_number() == leg && session.play()->set_number() == set &&
                            !session.play()->won();
             ++darts) {
            const MatchState& s = session.state();
            const int score = s.score[s.cur_team];
            Dart dart = Dart::miss();
            // The starter throws treble 20 while 60 or more is left. From 301 that goes 241, 181,
            // 121, 61 and then leaves 1, which a single 1 clears. Every other team misses.
            if (s.cur_team == starter) dart = score >= 60 ? Dart::treble(20) : score <= 20 ? Dart::single(score) : Dart::single(score - 20);
            ASSERT_TRUE(session.throw_dart(dart));
        }
    }

    std::vector<int> starters_to_the_end() {
        while (session.play() && !session.play()->won() && leg_starters.size() < 40) starter_wins_leg();
        return leg_starters;
    }
};

// With three teams and team 2 chosen, the legs go 2, 3, 1 and round again. No bull-up is held.
TEST(FirstThrow, TheChosenTeamStartsAndTheLegsGoRoundFromIt) {
    Followed f;
    f.session.new_match(match_of(3, FirstThrow::Chosen, 2));
    EXPECT_EQ(f.session.state().cur_team, 2);
    EXPECT_EQ(f.bull_up_moves, 0);
    // First to 2 legs, 2 sets: each set's first leg one team on from the last set's.
    EXPECT_EQ(f.starters_to_the_end(), (std::vector<int>{2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}));
}

// Default settings start with team 1, and only the first leg has begun.
TEST(FirstThrow, TheDefaultIsTeamOneAsEver) {
    Followed f;
    f.session.new_match(MatchSettings{});
    EXPECT_EQ(f.session.state().cur_team, 1);
    EXPECT_EQ(f.leg_starters, std::vector<int>{1});
}

// `draw` is the value the seed source returns and `starter` is the team expected to begin.
struct DrawCase {
    int teams;
    std::uint64_t draw;
    int starter;
};
// gtest uses this to name a failing case by its teams and draw.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.teams << " teams, draw " << c.draw; }

class RandomFirstThrow : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RandomFirstThrow, TheSeedSourceDrawsTheStarterAndTheMatchKeepsIt) {
    const DrawCase& c = GetParam();
    Followed f;
    // The lambda holds `c` by reference. It returns the same draw each time it is asked.
    f.session.set_seed_source([&c] { return c.draw; });
    f.session.new_match(match_of(c.teams, FirstThrow::Random));
    EXPECT_EQ(f.session.state().cur_team, c.starter);
    // The drawn team is written into the match's `first_starter`, while `first_throw` stays
    // Random.
    EXPECT_EQ(f.session.play()->settings().first_starter, c.starter);
    EXPECT_EQ(f.session.play()->settings().first_throw, FirstThrow::Random);
    f.starter_wins_leg();
    ASSERT_EQ(f.leg_starters.size(), 2u);
    // The modulo wraps the last team round to team 1. For example, team 4 of 4 gives team 1.
    EXPECT_EQ(f.leg_starters[1], c.starter % c.teams + 1) << "the second leg goes to the next team";
}

// Each expected starter fits draw modulo teams plus one. For example, 13 mod 4 is 1, giving team
// 2, and the all-ones draw leaves 3 mod 4, giving team 4.
INSTANTIATE_TEST_SUITE_P(Draws, RandomFirstThrow,
                         ::testing::Values(DrawCase{2, 0, 1}, DrawCase{2, 7, 2}, DrawCase{3, 5, 3}, DrawCase{4, 13, 2},
                                           DrawCase{4, 0xFFFFFFFFFFFFFFFFULL, 4}));

// Team 1 hits the bull, team 2 a treble 20 and team 3 the bull. The tie between teams 1 and 3
// throws again, and team 3 wins it with the double bull.
TEST(FirstThrow, ABullUpComesFirstATieThrowsAgainAndTheNearestStarts) {
    Followed f;
    f.session.new_match(match_of(3, FirstThrow::BullUp));
    ASSERT_NE(f.session.bull_up(), nullptr);
    EXPECT_FALSE(f.session.has_match());
    EXPECT_EQ(f.started, 0) << "the match begins once the bull-up is settled";
    EXPECT_EQ(f.session.bull_up()->thrower(), 1);

    ASSERT_TRUE(f.session.throw_dart(Dart::bull()));
    ASSERT_TRUE(f.session.throw_dart(Dart::treble(20)));
    // While the bull-up runs, undo, Player Change and a single 25 are all refused. No thrower
    // moves on.
    EXPECT_FALSE(f.session.undo());
    EXPECT_FALSE(f.session.change_player());
    EXPECT_FALSE(f.session.throw_dart(Dart{Dart::Segment::Single, 25}));
    ASSERT_TRUE(f.session.throw_dart(Dart::bull()));
    // Teams 1 and 3 tied on the bull: they throw again, team 2 waits.
    ASSERT_NE(f.session.bull_up(), nullptr);
    EXPECT_EQ(f.session.bull_up()->round(), 2);
    EXPECT_EQ(f.session.bull_up()->throwers(), (std::vector<int>{1, 3}));
    ASSERT_TRUE(f.session.throw_dart(Dart::single(5)));
    EXPECT_EQ(f.session.bull_up()->thrower(), 3);
    EXPECT_EQ(f.started, 0);
    ASSERT_TRUE(f.session.throw_dart(Dart::double_bull()));

    EXPECT_EQ(f.session.bull_up(), nullptr);
    EXPECT_EQ(f.started, 1);
    // Six moves: one when the bull-up begins and one for each of the five darts accepted.
    EXPECT_EQ(f.bull_up_moves, 6) << "begun, then each of the five darts";
    ASSERT_TRUE(f.session.has_match());
    EXPECT_EQ(f.session.play()->settings().first_starter, 3);
    EXPECT_EQ(f.session.state().cur_team, 3);
    EXPECT_EQ(f.session.play()->log().size(), 0u) << "the bull-up's darts are no darts of the match";
    EXPECT_EQ(f.starters_to_the_end(), (std::vector<int>{3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
}

// A new match thrown mid-bull-up ends it at once. A resume also ends a bull-up waiting to start.
TEST(FirstThrow, ANewMatchOrAResumeEndsABullUpInProgress) {
    Followed f;
    f.session.new_match(match_of(2, FirstThrow::BullUp));
    ASSERT_TRUE(f.session.throw_dart(Dart::bull()));
    f.session.new_match(match_of(2, FirstThrow::Chosen, 2));
    EXPECT_EQ(f.session.bull_up(), nullptr);
    EXPECT_EQ(f.session.state().cur_team, 2);

    ASSERT_TRUE(f.session.throw_dart(Dart::treble(20)));
    f.session.new_match(match_of(2, FirstThrow::BullUp));
    ASSERT_NE(f.session.bull_up(), nullptr);
    EXPECT_FALSE(f.session.can_undo()) << "the last match's steps wait for no undo";
    EXPECT_FALSE(f.session.next_undo().has_value());
    EXPECT_EQ(f.session.state().cur_team, 2) << "the last match stays on view until the bull-up is settled";
    f.session.resume(MatchPlay(match_of(2, FirstThrow::Chosen)));
    EXPECT_EQ(f.session.bull_up(), nullptr);
    EXPECT_TRUE(f.session.throw_dart(Dart::treble(20)));
    EXPECT_EQ(f.session.play()->log().size(), 1u);
}

// The computer throws its own bull-up dart at once, from the match's seed: the same seed, the
// same bull-up.
TEST(FirstThrow, TheComputerThrowsItsBullUpDartItself) {
    // Plays a whole bull-up in which the person throws `person` every time, for at most 100 darts.
    // It returns the starter and the move count. Only person turns should reach the loop, because
    // the session throws the computer's darts itself.
    const auto settled_by = [](const MatchSettings& settings, const Dart& person) {
        Followed f;
        f.session.new_match(settings);
        for (int dart = 0; dart < 100 && f.session.bull_up(); ++dart) {
            EXPECT_FALSE(settings.is_computer(f.session.bull_up()->thrower()));
            EXPECT_TRUE(f.session.throw_dart(person));
        }
        EXPECT_EQ(f.session.bull_up(), nullptr);
        return std::make_pair(f.session.state().cur_team, f.bull_up_moves);
    };
    MatchSettings settings = match_of(2, FirstThrow::BullUp);
    // Team 1 is a level-9 computer and team 2 a person. With a fixed seed, two runs must give the
    // same starter and the same number of moves.
    settings.computer_levels = {9, 0, 0, 0};
    settings.computer_seed = 1234;
    // A person who always misses: the computer starts once it is nearer.
    const auto [starter, moves] = settled_by(settings, Dart::miss());
    EXPECT_EQ(starter, 1);
    EXPECT_EQ(settled_by(settings, Dart::miss()), std::make_pair(starter, moves));
    // A person who always hits the double bull starts: the computer cannot be nearer.
    settings.computer_levels = {0, 1, 0, 0};
    EXPECT_EQ(settled_by(settings, Dart::double_bull()).first, 1);
}

}  // namespace

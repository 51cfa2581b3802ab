// The computer at the board in a match: it throws only on its own turn, its darts depend on the
// seed and their place in the log alone, and it plays a whole match through the rules.

#include <vector>

#include "computer/computer_levels.h"
#include "computer/computer_turn.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

MatchSettings person_v_computer(GameType game, int level, std::uint64_t seed) {
    MatchSettings settings;
    settings.game = game;
    settings.out = OutRule::Double;
    settings.names = {"Anna", default_computer_name(level), "Team 3", "Team 4"};
    settings.computer_levels = {kPerson, level, kPerson, kPerson};
    settings.computer_seed = seed;
    return settings;
}

// Anna misses with every dart; the computer throws whenever it is its turn, until the leg is won.
std::vector<Dart> computer_darts_of_a_leg(MatchPlay& match) {
    std::vector<Dart> darts;
    while (!match.won() && darts.size() < 600) {
        if (const std::optional<ComputerThrow> thrown = computer_throw(match)) {
            darts.push_back(thrown->dart);
            EXPECT_TRUE(match.throw_dart(thrown->dart).has_value());
        } else {
            EXPECT_TRUE(match.throw_dart(Dart::miss()).has_value());
        }
    }
    return darts;
}

TEST(ComputerTurn, ItThrowsOnlyOnItsOwnTurnOfAMatchInPlay) {
    MatchPlay match(person_v_computer(GameType::Game501, 5, 42));
    EXPECT_FALSE(computer_to_throw(match)) << "Anna throws first";
    EXPECT_FALSE(computer_throw(match).has_value());
    for (int dart = 0; dart < 3; ++dart) match.throw_dart(Dart::miss());
    EXPECT_TRUE(computer_to_throw(match));
    EXPECT_TRUE(computer_throw(match).has_value());

    MatchPlay people(MatchSettings{});
    EXPECT_FALSE(computer_to_throw(people));
}

TEST(ComputerTurn, TheSameSeedAndPlaceGiveTheSameDartAndAnotherSeedOthers) {
    for (GameType game : {GameType::Game501, GameType::Cricket}) {
        MatchPlay first(person_v_computer(game, 3, 7));
        MatchPlay again(person_v_computer(game, 3, 7));
        MatchPlay other(person_v_computer(game, 3, 8));
        const std::vector<Dart> darts = computer_darts_of_a_leg(first);
        EXPECT_EQ(computer_darts_of_a_leg(again), darts);
        EXPECT_NE(computer_darts_of_a_leg(other), darts);
        EXPECT_EQ(first.winner(), 2) << "the computer wins against nothing but misses";
    }
}

TEST(ComputerTurn, AfterAnUndoItMeetsTheSameDrawsAgain) {
    MatchPlay match(person_v_computer(GameType::Game501, 9, 99));
    for (int dart = 0; dart < 3; ++dart) match.throw_dart(Dart::miss());
    const ComputerThrow first = *computer_throw(match);
    match.throw_dart(first.dart);
    match.undo();
    EXPECT_EQ(*computer_throw(match), first);
}

// The calibration searches spreads through the same draw: at a level's own spread it throws the
// level's darts, and at another spread other darts.
TEST(ComputerTurn, AtItsLevelsSpreadTheDartIsTheLevels) {
    MatchPlay match(person_v_computer(GameType::Game501, 6, 12));
    for (int dart = 0; dart < 3; ++dart) match.throw_dart(Dart::miss());
    for (int dart = 0; dart < 3; ++dart) {
        const ComputerThrow thrown = *computer_throw(match);
        EXPECT_EQ(computer_throw(match, computer_spread_mm(6)), thrown);
        EXPECT_NE(computer_throw(match, computer_spread_mm(1))->landing, thrown.landing);
        match.throw_dart(thrown.dart);
    }
    EXPECT_FALSE(computer_throw(match, 10.0).has_value()) << "Anna's turn again";
}

TEST(ComputerTurn, ItFinishesUnderTheMatchsOutRule) {
    MatchPlay match(person_v_computer(GameType::Game501, 9, 2026));
    computer_darts_of_a_leg(match);
    ASSERT_TRUE(match.won());
    const Visit& last = match.record().legs.back().visits.back();
    EXPECT_EQ(last.darts.back().dart.multiplier(), 2) << "double out";
}

}  // namespace
}  // namespace quendel

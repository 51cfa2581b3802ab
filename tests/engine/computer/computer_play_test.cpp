// The computer playing whole legs alone through the match engine: without spread it throws the
// fewest darts there are, and with a level's spread its average lies in the level's band.

#include <string>

#include "checkout.h"
#include "computer/computer_levels.h"
#include "computer/practice_leg.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

const LegRules k501DoubleOut{GameType::Game501, InRule::Straight, OutRule::Double, CricketVariant::Standard};

TEST(ComputerPlay, WithoutSpreadItFinishes501DoubleOutInNineDarts) {
    const PracticeLeg leg = play_practice_leg_with_spread(k501DoubleOut, 0.0, 1);
    ASSERT_TRUE(leg.finished());
    EXPECT_EQ(leg.match.winner(), PracticeLeg::kComputerTeam);
    const TeamFigures figures = leg.figures();
    EXPECT_EQ(figures.darts, 9);
    EXPECT_EQ(figures.visits_180, 2);
    EXPECT_EQ(figures.points, 501);
    EXPECT_EQ(figures.fewest_darts_won, 9);
    EXPECT_EQ(leg.throws.size(), 9u);
    EXPECT_EQ(leg.throws.back().dart.multiplier(), 2);
    EXPECT_DOUBLE_EQ(*figures.three_dart_average(), 167.0);
}

TEST(ComputerPlay, WithoutSpreadEveryRuleFinishesInTheFewestDarts) {
    struct Case {
        LegRules rules;
        int darts;
    };
    const Case cases[] = {
        {{GameType::Game301, InRule::Straight, OutRule::Double, CricketVariant::Standard}, 6},
        {{GameType::Game301, InRule::Straight, OutRule::Straight, CricketVariant::Standard}, 6},
        {{GameType::Game501, InRule::Straight, OutRule::Master, CricketVariant::Standard}, 9},
        // D20 to open leaves 461: six T20 and T17 DBull.
        {{GameType::Game501, InRule::Double, OutRule::Double, CricketVariant::Standard}, 9},
        {{GameType::Game301, InRule::Master, OutRule::Double, CricketVariant::Standard}, 6},
    };
    for (const Case& c : cases) {
        const PracticeLeg leg = play_practice_leg_with_spread(c.rules, 0.0, 1);
        EXPECT_TRUE(leg.finished());
        EXPECT_EQ(leg.throws.size(), static_cast<std::size_t>(c.darts))
            << c.rules.start_score() << " in " << int(c.rules.in) << " out " << int(c.rules.out);
        EXPECT_EQ(leg.figures().points, c.rules.start_score());
    }
}

TEST(ComputerPlay, WithoutSpreadItClosesCricketInEightDarts) {
    // Six trebles close 15 to 20; the bull marks at most twice a dart, so it takes two.
    const LegRules cricket{GameType::Cricket, InRule::Straight, OutRule::Straight, CricketVariant::Standard};
    const PracticeLeg leg = play_practice_leg_with_spread(cricket, 0.0, 1);
    ASSERT_TRUE(leg.finished());
    EXPECT_EQ(leg.match.winner(), PracticeLeg::kComputerTeam);
    std::string darts;
    for (const ComputerThrow& t : leg.throws) darts += t.dart.short_name() + " ";
    EXPECT_EQ(darts, "T20 T19 T18 T17 T16 T15 DBull DBull ");
}

TEST(ComputerPlay, ABustScoresNothingAndTheLegStillEnds) {
    // A wide spread busts often; every leg still ends on a double with the points of the leg.
    int busts = 0;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        const PracticeLeg leg = play_practice_leg(k501DoubleOut, 1, seed);
        ASSERT_TRUE(leg.finished()) << "seed " << seed;
        EXPECT_EQ(leg.figures().points, 501);
        EXPECT_TRUE(finishes_under(leg.throws.back().dart, OutRule::Double));
        EXPECT_GE(leg.figures().checkout_darts, 1);
        for (const Visit& visit : leg.match.record().legs.front().visits) {
            if (!visit.bust) continue;
            ++busts;
            EXPECT_EQ(visit.points(), 0);
        }
    }
    EXPECT_GT(busts, 0) << "a level-1 computer busts now and then";
}

TEST(ComputerPlay, TheDartLimitEndsALegUnfinished) {
    const PracticeLeg leg = play_practice_leg(k501DoubleOut, 1, 3, 12);
    EXPECT_FALSE(leg.finished());
    EXPECT_EQ(leg.throws.size(), 12u);
}

TEST(ComputerPlay, EachLevelsAverageOverFiveHundredLegsLiesInItsBand) {
    double previous = 0;
    for (const ComputerLevel& level : kComputerLevelTable) {
        TeamFigures figures;
        for (std::uint64_t leg = 0; leg < 500; ++leg) figures += play_practice_leg(k501DoubleOut, level.level, 2024 + leg).figures();
        const double average = *figures.three_dart_average();
        EXPECT_NEAR(average, level.target_average, 3.0) << "level " << level.level;
        EXPECT_GT(average, previous) << "level " << level.level;
        previous = average;
    }
}

}  // namespace
}  // namespace quendel

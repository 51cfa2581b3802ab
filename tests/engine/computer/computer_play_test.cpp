// The computer playing whole legs alone: without spread it throws the fewest darts there are,
// and with a level's spread its average lies in the level's band.

#include <string>

#include "checkout.h"
#include "computer/computer_levels.h"
#include "computer/computer_player.h"
#include "computer/solo_leg.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

const LegRules k501DoubleOut{GameType::Game501, InRule::Straight, OutRule::Double, CricketVariant::Standard};

TEST(ComputerPlay, WithoutSpreadItFinishes501DoubleOutInNineDarts) {
    ComputerPlayer perfect = ComputerPlayer::with_spread(0.0, 1);
    const SoloLegResult leg = play_solo_countdown_leg(perfect, k501DoubleOut, true);
    ASSERT_TRUE(leg.finished);
    EXPECT_EQ(leg.darts, 9);
    EXPECT_EQ(leg.maximums, 2);
    EXPECT_EQ(leg.points, 501);
    EXPECT_EQ(leg.throws.back().dart.multiplier(), 2);
    EXPECT_DOUBLE_EQ(leg.three_dart_average(), 167.0);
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
        ComputerPlayer perfect = ComputerPlayer::with_spread(0.0, 1);
        const SoloLegResult leg = play_solo_countdown_leg(perfect, c.rules, true);
        EXPECT_TRUE(leg.finished);
        EXPECT_EQ(leg.darts, c.darts) << c.rules.start_score() << " in " << int(c.rules.in) << " out " << int(c.rules.out);
    }
}

TEST(ComputerPlay, WithoutSpreadItClosesCricketInEightDarts) {
    // Six trebles close 15 to 20; the bull marks at most twice a dart, so it takes two.
    ComputerPlayer perfect = ComputerPlayer::with_spread(0.0, 1);
    const SoloLegResult leg = play_solo_cricket_leg(perfect, true);
    ASSERT_TRUE(leg.finished);
    EXPECT_EQ(leg.darts, 8);
    std::string darts;
    for (const ComputerThrow& t : leg.throws) darts += t.dart.short_name() + " ";
    EXPECT_EQ(darts, "T20 T19 T18 T17 T16 T15 DBull DBull ");
}

TEST(ComputerPlay, ABustScoresNothingAndTheLegStillEnds) {
    // A wide spread busts often; every leg still ends on a double with the points of the legs.
    ComputerPlayer wild(1, 5);
    for (int leg = 0; leg < 20; ++leg) {
        const SoloLegResult r = play_solo_countdown_leg(wild, k501DoubleOut, true);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.points, 501);
        EXPECT_TRUE(finishes_under(r.throws.back().dart, OutRule::Double));
        EXPECT_GE(r.darts_at_finish, 1);
    }
}

TEST(ComputerPlay, EachLevelsAverageOverFiveHundredLegsLiesInItsBand) {
    double previous = 0;
    for (const ComputerLevel& level : kComputerLevelTable) {
        ComputerPlayer player(level.level, 2024);
        long darts = 0, points = 0;
        for (int leg = 0; leg < 500; ++leg) {
            const SoloLegResult r = play_solo_countdown_leg(player, k501DoubleOut);
            darts += r.darts;
            points += r.points;
        }
        const double average = 3.0 * static_cast<double>(points) / static_cast<double>(darts);
        EXPECT_NEAR(average, level.target_average, 3.0) << "level " << level.level;
        EXPECT_GT(average, previous) << "level " << level.level;
        previous = average;
    }
}

}  // namespace
}  // namespace quendel

// The computer's throws: the same seed gives the same darts, a resume from the count of darts
// continues the same sequence, and the spread is the level's.

#include <cmath>
#include <vector>

#include "computer/computer_levels.h"
#include "computer/computer_player.h"
#include "computer/dart_thrower.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

// Every dart aims at T20, so only the random landings differ between calls. The throws come back
// in the order thrown.
std::vector<ComputerThrow> throws(DartThrower& thrower, int count) {
    std::vector<ComputerThrow> out;
    for (int i = 0; i < count; ++i) out.push_back(thrower.throw_at(Dart::treble(20)));
    return out;
}

TEST(DartThrower, TheSameSeedGivesTheSameDartsAndAnotherSeedOthers) {
    // c differs from a and b only in its seed, so any difference in its darts comes from the seed
    // alone.
    DartThrower a(10.0, 42), b(10.0, 42), c(10.0, 43);
    const auto first = throws(a, 200);
    EXPECT_EQ(first, throws(b, 200));
    EXPECT_NE(first, throws(c, 200));
    // The count grows by one for each throw_at call.
    EXPECT_EQ(a.throws_done(), 200u);
}

TEST(DartThrower, AResumeFromTheCountOfDartsContinuesExactly) {
    DartThrower whole(12.0, 7);
    const auto all = throws(whole, 50);
    // The third argument is the number of darts already thrown. Built with 30, this thrower starts
    // where whole stood after 30 throws, so its 20 throws must equal all[30] to all[49].
    DartThrower resumed(12.0, 7, 30);
    const auto rest = throws(resumed, 20);
    EXPECT_EQ(std::vector<ComputerThrow>(all.begin() + 30, all.end()), rest);

    ComputerPlayer player(5, 99);
    const CountdownSituation at_501{};
    for (int i = 0; i < 10; ++i) player.throw_dart(at_501);
    // ComputerPlayer resumes the same way, from its own throws_done. The fresh player's first dart
    // must equal the eleventh dart of the first player.
    ComputerPlayer again(5, 99, player.throws_done());
    EXPECT_EQ(player.throw_dart(at_501), again.throw_dart(at_501));
}

TEST(DartThrower, EachThrowRecordsItsAimLandingAndTheDartThere) {
    DartThrower thrower(20.0, 1);
    for (const ComputerThrow& t : throws(thrower, 100)) {
        EXPECT_EQ(t.target, Dart::treble(20));
        EXPECT_EQ(t.aim, board_mm::aim_point(Dart::treble(20)));
        // The dart is read from the landing point, not the target, so a wide throw records the
        // segment it actually hit.
        EXPECT_EQ(t.dart, board_mm::dart_at(t.landing));
    }
    // With zero spread, every landing is exactly the aim point, so every dart is the target.
    DartThrower perfect(0.0, 1);
    for (const ComputerThrow& t : throws(perfect, 20)) {
        EXPECT_EQ(t.landing, t.aim);
        EXPECT_EQ(t.dart, Dart::treble(20));
    }
}

TEST(DartThrower, TheErrorIsRoundNormalWithTheGivenSpread) {
    const double sigma = computer_spread_mm(4);
    DartThrower thrower(sigma, 2024);
    // With 20000 throws, the standard error of a mean is sigma/141, about 0.007 sigma, so the 0.05
    // sigma bound is about seven standard errors wide. The error of the root mean square is about
    // sigma/200, so the 0.03 bound is six.
    const int n = 20000;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const ComputerThrow& t : throws(thrower, n)) {
        const double x = t.landing.x - t.aim.x, y = t.landing.y - t.aim.y;
        sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
    }
    EXPECT_NEAR(sx / n, 0, 0.05 * sigma);
    EXPECT_NEAR(sy / n, 0, 0.05 * sigma);
    EXPECT_NEAR(std::sqrt(sxx / n), sigma, 0.03 * sigma);
    EXPECT_NEAR(std::sqrt(syy / n), sigma, 0.03 * sigma);
    // A cross term near zero means the x and y errors are uncorrelated, which together with equal
    // spreads makes the scatter round.
    EXPECT_NEAR(sxy / n, 0, 0.05 * sigma * sigma);
}

TEST(ComputerLevels, TheSpreadNarrowsFromLevelOneToNine) {
    for (int level = 2; level <= kComputerLevels; ++level) {
        EXPECT_LT(computer_spread_mm(level), computer_spread_mm(level - 1)) << level;
    }
    // Out-of-range levels land on the ends: 0 behaves as 1, 10 as 9, and a player made at 12
    // reports level 9.
    EXPECT_EQ(computer_spread_mm(0), computer_spread_mm(1));
    EXPECT_EQ(computer_spread_mm(10), computer_spread_mm(9));
    EXPECT_EQ(ComputerPlayer(12, 1).level(), 9);
}

}  // namespace
}  // namespace quendel

// Where the computer aims in 301 and 501: a table of scores left and darts in hand with the aim
// (and the darts it plans if each one hit) under each out rule, then checks over every score.

#include <string>
#include <vector>

#include "checkout.h"
#include "computer/countdown_aim.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

struct AimCase {
    int score;
    int darts;
    OutRule out;
    const char* plan;  // the darts it throws this visit if each hits; the first is the aim
    const char* why;
};

const AimCase kAims[] = {
    // The finishes a player takes with the darts in hand.
    {40, 1, OutRule::Double, "D20", "a double in reach is taken"},
    {32, 1, OutRule::Double, "D16", "the same"},
    {50, 1, OutRule::Double, "DBull", "the bull is the double of 25"},
    {50, 3, OutRule::Double, "DBull", "one dart ends it: no set-up first"},
    {2, 3, OutRule::Double, "D1", "the smallest double"},
    {3, 2, OutRule::Double, "1 D1", "a single to leave a double, never 2 to leave 1"},
    {60, 2, OutRule::Double, "20 D20", "the fat single, then the top double"},
    {62, 2, OutRule::Double, "T10 D16", "a treble to leave the favoured D16"},
    {70, 2, OutRule::Double, "T10 D20", "the same for D20"},
    {81, 2, OutRule::Double, "T19 D12", "no treble leaves D16 or D20"},
    {100, 2, OutRule::Double, "T20 D20", "the classic"},
    {101, 2, OutRule::Double, "T17 DBull", "the only two-dart way"},
    {141, 3, OutRule::Double, "T20 T19 D12", "three darts"},
    {124, 3, OutRule::Double, "T20 T16 D8", "T16 to leave D8, not T20 to leave D2"},
    {164, 3, OutRule::Double, "T20 T18 DBull", "the bull as the last resort"},
    {170, 3, OutRule::Double, "T20 T20 DBull", "the biggest finish"},
    // No finish in hand: set up a favoured double for the next darts, never leave 1.
    {3, 1, OutRule::Double, "1", "leaves D1 for the next visit"},
    {5, 1, OutRule::Double, "1", "leaves D2 rather than D1"},
    {41, 1, OutRule::Double, "9", "leaves D16"},
    {41, 2, OutRule::Double, "9 D16", "a single, then the favoured double"},
    {17, 2, OutRule::Double, "1 D8", "leaves D8, which halves to D4 and D2"},
    {61, 1, OutRule::Double, "T7", "leaves D20"},
    {99, 2, OutRule::Double, "T20 7", "T20, then 7 leaves D16 for the next visit"},
    {169, 3, OutRule::Double, "T20 T20 17", "no three-dart finish: score, then leave D16"},
    // Far from the end: the treble 20.
    {501, 3, OutRule::Double, "T20 T20 T20", "scoring"},
    {301, 3, OutRule::Double, "T20 T20 T20", "scoring"},
    {200, 2, OutRule::Double, "T20 T20", "80 left is T20 D10 next visit"},
    // Master out: a treble may end the leg too.
    {51, 1, OutRule::Master, "T17", "a treble finish"},
    {60, 3, OutRule::Master, "T20", "one dart"},
    {3, 1, OutRule::Master, "T1", "T1, where a double out needs two darts"},
    {9, 2, OutRule::Master, "T3", "the same"},
    {5, 2, OutRule::Master, "1 D2", "never 4 to leave 1"},
    {180, 3, OutRule::Master, "T20 T20 T20", "a maximum finishes"},
    // Straight out: any dart, the bigger target first.
    {17, 1, OutRule::Straight, "17", "a single finishes"},
    {61, 2, OutRule::Straight, "T20 1", "one treble then a single"},
    {110, 3, OutRule::Straight, "T20 DBull", "two darts"},
};

TEST(CountdownAim, TheTableOfScoresLeftAndDartsInHand) {
    for (const AimCase& c : kAims) {
        const CountdownSituation s{c.score, c.darts, InRule::Straight, c.out, true};
        SCOPED_TRACE(std::to_string(c.score) + " with " + std::to_string(c.darts) + " darts: " + c.why);
        EXPECT_EQ(darts_text(countdown_plan(s)), c.plan);
    }
}

TEST(CountdownAim, BeforeADoubleOrMasterInOpensItAimsToOpen) {
    EXPECT_EQ(aim_countdown({501, 3, InRule::Double, OutRule::Double, false}), Dart::doubled(20));
    EXPECT_EQ(aim_countdown({301, 1, InRule::Master, OutRule::Double, false}), Dart::treble(20));
    EXPECT_EQ(aim_countdown({461, 2, InRule::Double, OutRule::Double, true}), Dart::treble(20));
    EXPECT_EQ(darts_text(countdown_plan({501, 3, InRule::Double, OutRule::Double, false})), "D20 T20 T20");
}

TEST(CountdownAim, AFinishInReachIsTheWayOutAndNoPlannedDartBusts) {
    for (OutRule out : {OutRule::Straight, OutRule::Double, OutRule::Master}) {
        for (int score = 2; score <= 501; ++score) {
            for (int darts = 1; darts <= 3; ++darts) {
                const CountdownSituation s{score, darts, InRule::Straight, out, true};
                const std::vector<Dart> plan = countdown_plan(s);
                SCOPED_TRACE(std::to_string(score) + " with " + std::to_string(darts) + " darts, " + darts_text(plan));
                ASSERT_FALSE(plan.empty());
                int left = score;
                for (const Dart& d : plan) {
                    left -= d.points();
                    ASSERT_GE(left, 0);
                    if (left == 0) {
                        EXPECT_TRUE(finishes_under(d, out));
                    }
                    if (out != OutRule::Straight) {
                        EXPECT_NE(left, 1);
                    }
                }
                // In reach, it throws the way out the scoreboards show, dart by dart.
                const std::vector<Dart> finish = way_out(score, darts, out);
                EXPECT_EQ(left == 0, !finish.empty());
                if (!finish.empty()) {
                    EXPECT_EQ(plan, finish);
                }
            }
        }
    }
}

TEST(CountdownAim, ScoresOnTheTreblesUntilAFinishIsNear) {
    for (int score = 171; score <= 501; ++score) {
        const Dart aim = aim_countdown({score, 3, InRule::Straight, OutRule::Double, true});
        EXPECT_EQ(aim.segment, Dart::Segment::Treble) << score;
        EXPECT_GE(aim.number, 17) << score;
    }
}

}  // namespace
}  // namespace quendel

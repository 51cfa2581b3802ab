// The way out: the chart's well-known finishes as a table, then every score under every out rule
// and number of darts in hand against a search of all darts.

#include <array>
#include <string>
#include <vector>

#include "checkout.h"
#include "dart.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

struct ChartCase {
    int score;
    int darts_in_hand;
    OutRule out;
    const char* finish;
};

// The standard chart's finishes, double out unless marked.
const ChartCase kChart[] = {
    // Three darts: the treble 20 first wherever the finish stays on, the bull only where nothing
    // else finishes.
    {170, 3, OutRule::Double, "T20 T20 DBull"},
    {167, 3, OutRule::Double, "T20 T19 DBull"},
    {164, 3, OutRule::Double, "T20 T18 DBull"},
    {161, 3, OutRule::Double, "T20 T17 DBull"},
    {160, 3, OutRule::Double, "T20 T20 D20"},
    {158, 3, OutRule::Double, "T20 T20 D19"},
    {157, 3, OutRule::Double, "T20 T19 D20"},
    {156, 3, OutRule::Double, "T20 T20 D18"},
    {152, 3, OutRule::Double, "T20 T20 D16"},
    {150, 3, OutRule::Double, "T20 T18 D18"},
    {141, 3, OutRule::Double, "T20 T19 D12"},
    {140, 3, OutRule::Double, "T20 T20 D10"},
    {136, 3, OutRule::Double, "T20 T20 D8"},
    {132, 3, OutRule::Double, "T20 T16 D12"},
    {128, 3, OutRule::Double, "T20 T16 D10"},
    {127, 3, OutRule::Double, "T20 T17 D8"},
    {124, 3, OutRule::Double, "T20 T16 D8"},
    {120, 3, OutRule::Double, "T20 20 D20"},
    {111, 3, OutRule::Double, "T20 19 D16"},
    {102, 3, OutRule::Double, "T20 10 D16"},
    // Two darts: a treble that leaves a double that halves well; the bull last.
    {110, 2, OutRule::Double, "T20 DBull"},
    {107, 3, OutRule::Double, "T19 DBull"},
    {101, 2, OutRule::Double, "T17 DBull"},
    {100, 3, OutRule::Double, "T20 D20"},
    {100, 2, OutRule::Double, "T20 D20"},
    {98, 2, OutRule::Double, "T20 D19"},
    {97, 2, OutRule::Double, "T19 D20"},
    {96, 2, OutRule::Double, "T20 D18"},
    {92, 2, OutRule::Double, "T20 D16"},
    {89, 2, OutRule::Double, "T19 D16"},
    {88, 2, OutRule::Double, "T16 D20"},
    {86, 2, OutRule::Double, "T18 D16"},
    {84, 2, OutRule::Double, "T20 D12"},
    {81, 2, OutRule::Double, "T19 D12"},
    {80, 2, OutRule::Double, "T20 D10"},
    {76, 2, OutRule::Double, "T20 D8"},
    {74, 2, OutRule::Double, "T14 D16"},
    {73, 2, OutRule::Double, "T19 D8"},
    {72, 2, OutRule::Double, "T16 D12"},
    {71, 2, OutRule::Double, "T13 D16"},
    {68, 2, OutRule::Double, "T16 D10"},
    {67, 2, OutRule::Double, "T17 D8"},
    {64, 2, OutRule::Double, "T16 D8"},
    {62, 2, OutRule::Double, "T10 D16"},
    {61, 2, OutRule::Double, "T15 D8"},
    // A single to leave D20 or D16; from 31 down, D8; below 16, D4 and D2.
    {60, 2, OutRule::Double, "20 D20"},
    {57, 3, OutRule::Double, "17 D20"},
    {52, 2, OutRule::Double, "20 D16"},
    {50, 3, OutRule::Double, "DBull"},
    {48, 2, OutRule::Double, "16 D16"},
    {41, 2, OutRule::Double, "9 D16"},
    {40, 3, OutRule::Double, "D20"},
    {39, 2, OutRule::Double, "7 D16"},
    {33, 2, OutRule::Double, "1 D16"},
    {32, 1, OutRule::Double, "D16"},
    {31, 2, OutRule::Double, "15 D8"},
    {25, 2, OutRule::Double, "9 D8"},
    {17, 3, OutRule::Double, "1 D8"},
    {15, 2, OutRule::Double, "7 D4"},
    {9, 2, OutRule::Double, "1 D4"},
    {7, 2, OutRule::Double, "3 D2"},
    {3, 3, OutRule::Double, "1 D1"},
    {2, 1, OutRule::Double, "D1"},
    // Not with the darts in hand, or never.
    {100, 1, OutRule::Double, ""},
    {60, 1, OutRule::Double, ""},
    {120, 2, OutRule::Double, ""},
    {169, 3, OutRule::Double, ""},
    {1, 3, OutRule::Double, ""},
    // Master out: the same, a treble finishing where that saves a dart, the double first
    // between darts of the same points.
    {180, 3, OutRule::Master, "T20 T20 T20"},
    {170, 3, OutRule::Master, "T20 T20 DBull"},
    {162, 3, OutRule::Master, "T20 T20 T14"},
    {120, 2, OutRule::Master, "T20 T20"},
    {100, 2, OutRule::Master, "T20 D20"},
    {60, 3, OutRule::Master, "T20"},
    {41, 2, OutRule::Master, "9 D16"},
    {33, 1, OutRule::Master, "T11"},
    {30, 1, OutRule::Master, "D15"},
    {5, 2, OutRule::Master, "1 D2"},
    {3, 1, OutRule::Master, "T1"},
    {1, 3, OutRule::Master, ""},
    // Straight out: of the fewest darts the easiest, singles before the rings, the bull last;
    // the darts listed with the most points first.
    {180, 3, OutRule::Straight, "T20 T20 T20"},
    {170, 3, OutRule::Straight, "T20 T20 DBull"},
    {141, 3, OutRule::Straight, "T20 T20 T7"},
    {121, 3, OutRule::Straight, "T20 T20 1"},
    {110, 3, OutRule::Straight, "T20 DBull"},
    {100, 2, OutRule::Straight, "T20 D20"},
    {61, 2, OutRule::Straight, "T20 1"},
    {57, 3, OutRule::Straight, "T19"},
    {50, 1, OutRule::Straight, "DBull"},
    {40, 1, OutRule::Straight, "D20"},
    {30, 1, OutRule::Straight, "D15"},
    {25, 1, OutRule::Straight, "Bull"},
    {20, 3, OutRule::Straight, "20"},
    {1, 1, OutRule::Straight, "1"},
    {179, 3, OutRule::Straight, ""},
    {181, 3, OutRule::Straight, ""},
    {0, 3, OutRule::Straight, ""},
    {-5, 3, OutRule::Straight, ""},
    {60, 0, OutRule::Straight, ""},
};

TEST(WayOut, TheChartsFinishes) {
    for (const ChartCase& c : kChart) {
        EXPECT_EQ(darts_text(way_out(c.score, c.darts_in_hand, c.out)), c.finish)
            << c.score << " with " << c.darts_in_hand << " darts, out rule " << static_cast<int>(c.out);
    }
}

TEST(WayOut, WithoutAnOutRuleItIsTheStraightOut) {
    for (int score = 1; score <= 180; ++score) {
        for (int darts = 1; darts <= 3; ++darts) {
            EXPECT_EQ(way_out(score, darts), way_out(score, darts, OutRule::Straight)) << score << " with " << darts;
        }
    }
}

// What a search of every sequence of one to three scoring darts finds for each total: the
// fewest darts that finish it, and whether a finish of that many darts ends on D8 or higher.
struct Reachable {
    std::array<int, 181> fewest{};
    std::array<bool, 181> ends_on_d8_or_higher{};
};

Reachable by_trying_all(OutRule out) {
    std::vector<Dart> darts{Dart::bull(), Dart::double_bull()};
    for (int n = 1; n <= 20; ++n) {
        for (int multiplier = 1; multiplier <= 3; ++multiplier) darts.push_back(Dart::ring(n, multiplier));
    }
    Reachable found;
    auto consider = [&](int total, int count, const Dart& last) {
        if (total > 180 || !finishes_under(last, out)) return;
        int& fewest = found.fewest[static_cast<std::size_t>(total)];
        const bool high_double = last.segment == Dart::Segment::Double && last.number >= 8;
        if (fewest == 0 || count < fewest) {
            fewest = count;
            found.ends_on_d8_or_higher[static_cast<std::size_t>(total)] = high_double;
        } else if (count == fewest && high_double) {
            found.ends_on_d8_or_higher[static_cast<std::size_t>(total)] = true;
        }
    };
    for (const Dart& a : darts) {
        consider(a.points(), 1, a);
        for (const Dart& b : darts) {
            consider(a.points() + b.points(), 2, b);
            for (const Dart& c : darts) consider(a.points() + b.points() + c.points(), 3, c);
        }
    }
    return found;
}

TEST(WayOut, EveryScoreUnderEveryOutRuleAgainstASearchOfAllDarts) {
    for (OutRule out : {OutRule::Straight, OutRule::Double, OutRule::Master}) {
        const Reachable reachable = by_trying_all(out);
        for (int darts_in_hand = 1; darts_in_hand <= 3; ++darts_in_hand) {
            for (int score = 1; score <= 180; ++score) {
                const std::vector<Dart> finish = way_out(score, darts_in_hand, out);
                SCOPED_TRACE(std::to_string(score) + " with " + std::to_string(darts_in_hand) + " darts, out rule " +
                             std::to_string(static_cast<int>(out)) + ": " + darts_text(finish));
                const int fewest = reachable.fewest[static_cast<std::size_t>(score)];
                // None missing where the darts in hand can finish, and never more darts than needed.
                ASSERT_EQ(static_cast<int>(finish.size()), fewest <= darts_in_hand ? fewest : 0);
                if (finish.empty()) continue;
                int total = 0;
                for (const Dart& dart : finish) total += dart.points();
                EXPECT_EQ(total, score);
                EXPECT_TRUE(finishes_under(finish.back(), out));
                const Dart& last = finish.back();
                if (last.segment == Dart::Segment::Double && last.number <= 4) {
                    EXPECT_FALSE(reachable.ends_on_d8_or_higher[static_cast<std::size_t>(score)])
                        << "leaves a small double where D8 or higher finishes";
                }
                // After the first dart hits, the way out is the rest: the board and the computer
                // follow one finish through the visit.
                const std::vector<Dart> rest(finish.begin() + 1, finish.end());
                EXPECT_EQ(way_out(score - finish.front().points(), darts_in_hand - 1, out), rest);
                if (out == OutRule::Straight) {
                    for (std::size_t i = 1; i < finish.size(); ++i) {
                        EXPECT_LE(finish[i].points(), finish[i - 1].points()) << "most points first";
                    }
                }
            }
        }
    }
}

TEST(WayOut, TheBullFinishesOnlyWhereNothingElseDoes) {
    for (int score = 2; score <= 170; ++score) {
        const std::vector<Dart> finish = way_out(score, 3, OutRule::Double);
        if (finish.size() < 2 || finish.back() != Dart::double_bull()) continue;
        const std::size_t before_last = finish.size() - 1;
        for (int n = 1; n <= 20; ++n) {
            // Any darts at all before a double of 1 to 20, in as many darts as the bull finish.
            const int rest = score - 2 * n;
            const std::vector<Dart> set_up = rest > 0 ? way_out(rest, static_cast<int>(before_last)) : std::vector<Dart>{};
            EXPECT_NE(set_up.size(), before_last) << score << " also finishes " << darts_text(set_up) << " D" << n;
        }
    }
}

}  // namespace
}  // namespace quendel

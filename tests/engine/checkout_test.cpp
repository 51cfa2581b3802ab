// The way out: checked for every score a turn can finish from against a search of all darts.

#include <string>
#include <vector>

#include "checkout.h"
#include "dart.h"

#include <gtest/gtest.h>

namespace quendel {
namespace {

// For every total up to 180: the fewest darts that score it, trying every combination of
// `darts_left` darts including misses; 0 where none does.
std::vector<int> fewest_darts_by_trying_all(int darts_left) {
    std::vector<Dart> darts{Dart::miss(), Dart::bull(), Dart::double_bull()};
    for (int n = 1; n <= 20; ++n) {
        for (int multiplier = 1; multiplier <= 3; ++multiplier) darts.push_back(Dart::ring(n, multiplier));
    }
    std::vector<int> fewest(181, 0);
    auto consider = [&](const std::vector<Dart>& thrown) {
        int total = 0, scoring = 0;
        for (const Dart& d : thrown) {
            total += d.points();
            scoring += d.points() > 0;
        }
        if (scoring > 0 && (fewest[total] == 0 || scoring < fewest[total])) fewest[total] = scoring;
    };
    for (const Dart& a : darts) {
        if (darts_left == 1) consider({a});
        for (const Dart& b : darts) {
            if (darts_left == 2) consider({a, b});
            for (const Dart& c : darts) {
                if (darts_left == 3) consider({a, b, c});
            }
        }
    }
    return fewest;
}

TEST(WayOut, EveryScoreUpTo180HasTheShortestFinishTheDartsLeftAllow) {
    for (int darts_left = 1; darts_left <= 3; ++darts_left) {
        const std::vector<int> fewest_by_total = fewest_darts_by_trying_all(darts_left);
        for (int score = 1; score <= 180; ++score) {
            SCOPED_TRACE("score " + std::to_string(score) + ", darts left " + std::to_string(darts_left));
            const std::vector<Dart> suggestion = way_out(score, darts_left);
            const int fewest = fewest_by_total[score];
            ASSERT_EQ(static_cast<int>(suggestion.size()), fewest);
            int total = 0;
            for (size_t i = 0; i < suggestion.size(); ++i) {
                ASSERT_TRUE(suggestion[i].is_valid());
                ASSERT_GT(suggestion[i].points(), 0);
                if (i > 0) {
                    ASSERT_LE(suggestion[i].points(), suggestion[i - 1].points()) << "highest first";
                }
                total += suggestion[i].points();
            }
            ASSERT_EQ(total, fewest > 0 ? score : 0);
        }
    }
}

struct WayOutCase {
    int score;
    int darts_left;
    const char* text;
};

TEST(WayOut, NamesTheDartsAPlayerWouldAimFor) {
    const WayOutCase cases[] = {
        {57, 3, "T19"},  {100, 3, "T20 D20"}, {100, 2, "T20 D20"}, {100, 1, ""},      {179, 3, ""},
        {180, 3, "T20 T20 T20"}, {170, 3, "T20 T20 DBull"}, {141, 3, "T20 T20 T7"}, {121, 2, ""},
        {20, 3, "20"},   {50, 1, "DBull"},    {25, 1, "Bull"},     {40, 1, "D20"},    {61, 2, "T20 1"},
        {1, 1, "1"},     {0, 3, ""},          {-5, 3, ""},         {181, 3, ""},      {60, 0, ""},
    };
    for (const WayOutCase& c : cases) {
        EXPECT_EQ(darts_text(way_out(c.score, c.darts_left)), c.text) << c.score << " with " << c.darts_left;
    }
}

// The fewest darts that finish `score` under the out rule, trying every combination of up to
// three darts with the last one finishing; 0 where none does.
int fewest_finishing_darts_by_trying_all(int score, OutRule out) {
    std::vector<Dart> darts{Dart::bull(), Dart::double_bull()};
    for (int n = 1; n <= 20; ++n) {
        for (int multiplier = 1; multiplier <= 3; ++multiplier) darts.push_back(Dart::ring(n, multiplier));
    }
    for (const Dart& last : darts) {
        if (finishes_under(last, out) && last.points() == score) return 1;
    }
    for (const Dart& a : darts) {
        for (const Dart& last : darts) {
            if (finishes_under(last, out) && a.points() + last.points() == score) return 2;
        }
    }
    for (const Dart& a : darts) {
        for (const Dart& b : darts) {
            for (const Dart& last : darts) {
                if (finishes_under(last, out) && a.points() + b.points() + last.points() == score) return 3;
            }
        }
    }
    return 0;
}

TEST(WayOut, UnderDoubleAndMasterOutEveryScoreFinishesOnTheRightDart) {
    for (OutRule out : {OutRule::Double, OutRule::Master}) {
        for (int score = 2; score <= 180; ++score) {
            SCOPED_TRACE("score " + std::to_string(score));
            const std::vector<Dart> suggestion = way_out(score, 3, out);
            ASSERT_EQ(static_cast<int>(suggestion.size()), fewest_finishing_darts_by_trying_all(score, out));
            if (suggestion.empty()) continue;
            int total = 0;
            for (const Dart& dart : suggestion) total += dart.points();
            ASSERT_EQ(total, score);
            ASSERT_TRUE(finishes_under(suggestion.back(), out));
        }
    }
}

TEST(WayOut, DoubleOutHasNoFinishForTheBogeyNumbers) {
    for (int score : {169, 168, 166, 165, 163, 162, 159}) EXPECT_TRUE(way_out(score, 3, OutRule::Double).empty()) << score;
    EXPECT_TRUE(way_out(1, 3, OutRule::Double).empty());
    EXPECT_TRUE(way_out(1, 3, OutRule::Master).empty());
}

TEST(WayOut, NamesTheDartsAPlayerWouldAimForUnderAnOutRule) {
    struct Case {
        int score;
        int darts_left;
        OutRule out;
        const char* text;
    };
    const Case cases[] = {
        {170, 3, OutRule::Double, "T20 T20 DBull"}, {50, 1, OutRule::Double, "DBull"}, {3, 3, OutRule::Double, "1 D1"},
        {40, 1, OutRule::Double, "D20"},  {32, 1, OutRule::Double, "D16"},  {100, 2, OutRule::Double, "T20 D20"},
        {81, 3, OutRule::Double, "T19 D12"}, {60, 1, OutRule::Double, ""}, {60, 1, OutRule::Master, "T20"},
        {57, 1, OutRule::Master, "T19"}, {57, 3, OutRule::Straight, "T19"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(darts_text(way_out(c.score, c.darts_left, c.out)), c.text) << c.score << " with " << c.darts_left;
    }
}

}  // namespace
}  // namespace quendel

// The computer's levels measured: per level, legs of 501 double out thrown alone, with the
// three-dart average, darts per leg, checkout percentage, 180s per 100 legs and the time to choose
// and throw one dart. `--search` finds the spread that meets each level's target average instead
// (the table in engine/computer/computer_levels.cpp is its output).
//
//   computer_calibration [--legs N] [--seed N] [--search]

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "checkout.h"
#include "computer/computer_levels.h"
#include "computer/computer_player.h"
#include "computer/solo_leg.h"

using namespace quendel;

namespace {

struct LevelFigures {
    double average = 0;
    double darts_per_leg = 0;
    double checkout_percent = 0;
    double maximums_per_100 = 0;
    double microseconds_per_dart = 0;
    int unfinished = 0;
};

LevelFigures measure(ComputerPlayer player, int legs) {
    const LegRules rules{GameType::Game501, InRule::Straight, OutRule::Double, CricketVariant::Standard};
    long darts = 0;
    long points = 0;
    long at_finish = 0;
    long finished = 0;
    long maximums = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int leg = 0; leg < legs; ++leg) {
        const SoloLegResult r = play_solo_countdown_leg(player, rules);
        darts += r.darts;
        points += r.points;
        at_finish += r.darts_at_finish;
        finished += r.finished ? 1 : 0;
        maximums += r.maximums;
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    LevelFigures f;
    f.average = 3.0 * static_cast<double>(points) / static_cast<double>(darts);
    f.darts_per_leg = static_cast<double>(darts) / legs;
    f.checkout_percent = at_finish == 0 ? 0 : 100.0 * static_cast<double>(finished) / static_cast<double>(at_finish);
    f.maximums_per_100 = 100.0 * static_cast<double>(maximums) / legs;
    f.microseconds_per_dart = spent.count() / static_cast<double>(darts);
    f.unfinished = legs - static_cast<int>(finished);
    return f;
}

// The average falls as the spread grows; halve the interval until it is within a hundredth.
double search_spread(double target, int legs, std::uint64_t seed) {
    double low = 1.0;
    double high = 400.0;
    for (int step = 0; step < 24 && high - low > 0.01; ++step) {
        const double mid = (low + high) / 2;
        if (measure(ComputerPlayer::with_spread(mid, seed), legs).average > target) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return (low + high) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int legs = 2000;
    std::uint64_t seed = 20240521;
    bool search = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--legs") == 0 && i + 1 < argc) {
            legs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--search") == 0) {
            search = true;
        } else {
            std::fprintf(stderr, "usage: %s [--legs N] [--seed N] [--search]\n", argv[0]);
            return 2;
        }
    }
    if (legs < 1) legs = 1;

    // The aim's tables and the way out's chart are built on first use; time that once, apart
    // from the darts.
    const auto build_start = std::chrono::steady_clock::now();
    aim_countdown({});
    way_out(170, 3, OutRule::Double);
    const std::chrono::duration<double, std::milli> build = std::chrono::steady_clock::now() - build_start;

    if (search) {
        std::printf("Spreads found for the target averages (%d legs of 501 double out each, seed %llu):\n\n", legs,
                    static_cast<unsigned long long>(seed));
        for (const ComputerLevel& level : kComputerLevelTable) {
            std::printf("    {%d, %.1f, %.2f},\n", level.level, search_spread(level.target_average, legs, seed),
                        level.target_average);
            std::fflush(stdout);
        }
        return 0;
    }

    std::printf("Computer levels: %d legs of 501 double out each, thrown alone (seed %llu)\n\n", legs,
                static_cast<unsigned long long>(seed));
    std::printf("| level | spread | target | average | darts per leg | checkout %% | 180s per 100 legs | one dart |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    bool ordered = true;
    bool within = true;
    double previous = 0;
    for (const ComputerLevel& level : kComputerLevelTable) {
        const LevelFigures f = measure(ComputerPlayer(level.level, seed), legs);
        std::printf("| %d | %.1f mm | %.2f | %.2f | %.1f | %.1f | %.1f | %.2f µs |\n", level.level, level.spread_mm,
                    level.target_average, f.average, f.darts_per_leg, f.checkout_percent, f.maximums_per_100,
                    f.microseconds_per_dart);
        if (f.unfinished > 0) std::printf("  (%d legs hit the dart limit)\n", f.unfinished);
        ordered = ordered && f.average > previous;
        within = within && f.average >= level.target_average - 3 && f.average <= level.target_average + 3;
        previous = f.average;
    }
    std::printf("\nOne dart is chosen, thrown and scored in the time shown (the leg's bookkeeping included);\n"
                "the aim's tables and the way out's chart are built once, on first use: %.2f ms.\n",
                build.count());
    std::printf("Levels strictly ordered: %s. Every level within 3 of its target: %s.\n", ordered ? "yes" : "NO",
                within ? "yes" : "NO");
    return ordered && within ? 0 : 1;
}

// The computer's levels measured: per level, legs of 501 double out thrown alone through the match
// engine (practice legs, as the program plays them), with the three-dart average, darts per leg,
// checkout percentage and 180s per 100 legs as the match's figures count them, and the time to
// choose, throw and score one dart. `--search` finds the spread that meets each level's target average instead
// (the table in engine/computer/computer_levels.cpp is its output).
//
//   computer_calibration [--legs N] [--seed N] [--search]

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <functional>

#include "checkout.h"
#include "computer/computer_levels.h"
#include "computer/countdown_aim.h"
#include "computer/practice_leg.h"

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

const LegRules k501DoubleOut{GameType::Game501, InRule::Straight, OutRule::Double, CricketVariant::Standard};

// One practice leg from its seed: leg i of a run from seed s is drawn from seed s + i.
using PlayLeg = std::function<PracticeLeg(std::uint64_t seed)>;

LevelFigures measure(const PlayLeg& play_leg, int legs, std::uint64_t seed) {
    TeamFigures figures;
    long thrown = 0;
    int finished = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int leg = 0; leg < legs; ++leg) {
        const PracticeLeg played = play_leg(seed + static_cast<std::uint64_t>(leg));
        figures += played.figures();
        thrown += static_cast<long>(played.throws.size());
        finished += played.finished() ? 1 : 0;
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    LevelFigures f;
    f.average = figures.three_dart_average().value_or(0);
    f.darts_per_leg = static_cast<double>(figures.darts) / legs;
    f.checkout_percent = figures.checkout_percentage().value_or(0);
    f.maximums_per_100 = 100.0 * figures.visits_180 / legs;
    f.microseconds_per_dart = spent.count() / static_cast<double>(thrown);
    f.unfinished = legs - finished;
    return f;
}

LevelFigures measure_level(int level, int legs, std::uint64_t seed) {
    return measure([level](std::uint64_t s) { return play_practice_leg(k501DoubleOut, level, s); }, legs, seed);
}

LevelFigures measure_spread(double spread_mm, int legs, std::uint64_t seed) {
    return measure([spread_mm](std::uint64_t s) { return play_practice_leg_with_spread(k501DoubleOut, spread_mm, s); },
                   legs, seed);
}

// The average falls as the spread grows; halve the interval until it is within a hundredth.
double search_spread(double target, int legs, std::uint64_t seed) {
    double low = 1.0;
    double high = 400.0;
    for (int step = 0; step < 24 && high - low > 0.01; ++step) {
        const double mid = (low + high) / 2;
        if (measure_spread(mid, legs, seed).average > target) {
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

    std::printf("Computer levels: %d legs of 501 double out each, thrown alone through the match engine (seed %llu)\n\n",
                legs,
                static_cast<unsigned long long>(seed));
    std::printf("| level | spread | target | average | darts per leg | checkout %% | 180s per 100 legs | one dart |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    bool ordered = true;
    bool within = true;
    double previous = 0;
    for (const ComputerLevel& level : kComputerLevelTable) {
        const LevelFigures f = measure_level(level.level, legs, seed);
        std::printf("| %d | %.1f mm | %.2f | %.2f | %.1f | %.1f | %.1f | %.2f µs |\n", level.level, level.spread_mm,
                    level.target_average, f.average, f.darts_per_leg, f.checkout_percent, f.maximums_per_100,
                    f.microseconds_per_dart);
        if (f.unfinished > 0) std::printf("  (%d legs hit the dart limit)\n", f.unfinished);
        ordered = ordered && f.average > previous;
        within = within && f.average >= level.target_average - 3 && f.average <= level.target_average + 3;
        previous = f.average;
    }
    std::printf("\nOne dart is chosen, thrown and scored in the time shown (the match's bookkeeping included);\n"
                "the aim's tables and the way out's chart are built once, on first use: %.2f ms.\n",
                build.count());
    std::printf("Levels strictly ordered: %s. Every level within 3 of its target: %s.\n", ordered ? "yes" : "NO",
                within ? "yes" : "NO");
    return ordered && within ? 0 : 1;
}

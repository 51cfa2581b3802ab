// Times one dart of one long match in the engine alone, from the dart to the main window's cues
// for it with their scoreboards rendered, at darts 1–100, 1,000–2,000 and 9,000–10,000, and
// reports the memory the undo history takes. A dart's cost must not grow with the match.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "main_window/scoreboard_print.h"
#include "main_window/step_cues.h"
#include "match/match_play.h"

namespace {

using namespace quendel;

// Works out what the window would show and renders what it would print, keeping a count so the
// work is not optimised away.
struct RenderingScreen {
    void show(MatchEvent::Kind kind, const MatchState& before, const Outcome& outcome, const MatchSettings& settings) {
        for (const StepCue& cue : step_cues(kind, before, outcome, settings)) {
            if (cue.kind == StepCue::Kind::Print) items += render_scoreboard(cue.state, settings.names).display.size();
        }
    }
    std::size_t items = 0;
};

Dart toward_finish(int left) {
    if (left == 50) return Dart::double_bull();
    if (left % 2 == 0 && left <= 40) return Dart::doubled(left / 2);
    if (left > 60) return Dart::treble(left == 61 ? 19 : 20);  // never leave 1
    if (left > 40) return Dart::single(left - 40);
    return Dart::single(1);
}

double median_us(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int darts = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    MatchSettings settings;
    settings.game = GameType::Game301;
    settings.out = OutRule::Double;
    settings.legs_to_win_set = kMaxLegsToWinSet;
    settings.sets_to_win_match = kMaxSetsToWinMatch;
    MatchPlay match(settings);
    RenderingScreen screen;
    std::mt19937 rng(5);
    std::vector<double> cost(static_cast<std::size_t>(darts));
    int legs = 0;
    for (int i = 0; i < darts && !match.won(); ++i) {
        const int left = match.leg().score[match.leg().cur_team];
        // Mostly misses, so that the legs are long and the match reaches its ten-thousandth dart.
        const Dart dart = rng() % 100 < 95 ? Dart::miss() : toward_finish(left);
        const auto start = std::chrono::steady_clock::now();
        const MatchState before = match.leg();
        const std::optional<Outcome> out = match.throw_dart(dart);
        screen.show(MatchEvent::Kind::Played, before, *out, settings);
        const auto end = std::chrono::steady_clock::now();
        cost[static_cast<std::size_t>(i)] = std::chrono::duration<double, std::micro>(end - start).count();
        legs += out->has(Fact::Kind::LegWon) ? 1 : 0;
    }
    const auto range = [&](int from, int to) {
        to = std::min(to, darts);
        return std::vector<double>(cost.begin() + std::min(from, to), cost.begin() + to);
    };
    std::printf("one match of 301, double out, %d darts, %d legs won\n", static_cast<int>(match.done_count()), legs);
    std::printf("one dart, median: darts 1-100 %.2f us, 1,000-2,000 %.2f us, 9,000-10,000 %.2f us\n",
                median_us(range(0, 100)), median_us(range(1000, 2000)), median_us(range(9000, 10000)));

    // Undo and redo of the last dart, repeated: the snapshot behind it and the steps after it.
    std::vector<double> undo_cost;
    for (int i = 0; i < 200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const MatchState before_undo = match.leg();
        screen.show(MatchEvent::Kind::Undone, before_undo, *match.undo(), settings);
        const MatchState before_redo = match.leg();
        screen.show(MatchEvent::Kind::Played, before_redo, *match.redo(), settings);
        undo_cost.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("undo and redo of the last dart, median: %.2f us\n", median_us(undo_cost));
    std::printf("undo history: %.1f KiB (log and snapshots); a full state per step would take %.1f KiB\n",
                static_cast<double>(match.history_bytes()) / 1024.0,
                static_cast<double>(match.done_count() * (sizeof(MatchState) + sizeof(Action))) / 1024.0);
    return screen.items > 0 ? 0 : 1;
}

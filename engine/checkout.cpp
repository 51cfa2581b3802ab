#include "checkout.h"

#include <algorithm>

namespace quendel {

namespace {

// Every dart that scores, in the order of preference: most points first, then the lower ring.
std::vector<Dart> darts_by_preference() {
    std::vector<Dart> darts;
    for (int number = 1; number <= 20; ++number) {
        for (int multiplier = 1; multiplier <= 3; ++multiplier) darts.push_back(Dart::ring(number, multiplier));
    }
    darts.push_back(Dart::bull());
    darts.push_back(Dart::double_bull());
    std::sort(darts.begin(), darts.end(), [](const Dart& a, const Dart& b) {
        if (a.points() != b.points()) return a.points() > b.points();
        return a.multiplier() < b.multiplier();
    });
    return darts;
}

// Chooses exactly `count` darts, each no earlier in the preference list than the one before,
// that score `remaining`. Trying them in list order makes the first finish found the preferred one.
bool choose(const std::vector<Dart>& candidates, int remaining, int count, size_t from, std::vector<Dart>& chosen) {
    if (count == 0) return remaining == 0;
    for (size_t i = from; i < candidates.size(); ++i) {
        const int points = candidates[i].points();
        // The list runs from the most points down: once this dart cannot reach, no later one can.
        if (points * count < remaining) return false;
        if (points > remaining) continue;
        chosen.push_back(candidates[i]);
        if (choose(candidates, remaining - points, count - 1, i, chosen)) return true;
        chosen.pop_back();
    }
    return false;
}

}  // namespace

std::vector<Dart> way_out(int score, int darts_left) {
    static const std::vector<Dart> candidates = darts_by_preference();
    std::vector<Dart> chosen;
    for (int count = 1; count <= darts_left && score > 0; ++count) {
        if (choose(candidates, score, count, 0, chosen)) return chosen;
    }
    return {};
}

bool finishes_under(const Dart& dart, OutRule out) {
    switch (out) {
        case OutRule::Straight: return dart.points() > 0;
        case OutRule::Double: return dart.multiplier() == 2;
        case OutRule::Master: return dart.multiplier() >= 2;
    }
    return false;
}

std::vector<Dart> way_out(int score, int darts_left, OutRule out) {
    if (out == OutRule::Straight) return way_out(score, darts_left);
    static const std::vector<Dart> candidates = darts_by_preference();
    std::vector<Dart> chosen;
    for (int count = 1; count <= darts_left && score > 1; ++count) {
        // The finishing dart with the fewest points that works leaves the most for the darts
        // before it, which the order of preference wants scoring most.
        for (auto finisher = candidates.rbegin(); finisher != candidates.rend(); ++finisher) {
            const int rest = score - finisher->points();
            if (!finishes_under(*finisher, out) || rest < 0) continue;
            if (choose(candidates, rest, count - 1, 0, chosen)) {
                chosen.push_back(*finisher);
                return chosen;
            }
        }
    }
    return {};
}

std::string darts_text(const std::vector<Dart>& darts) {
    std::string text;
    for (const Dart& dart : darts) {
        if (!text.empty()) text += ' ';
        text += dart.short_name();
    }
    return text;
}

}  // namespace quendel

// Whole matches played at random: 2 to 4 teams, every in and out rule, standard and cut-throat
// Cricket, 301, 501 and Cricket, over several legs and sets, with darts, Player Change, undo and
// redo mixed so that undo and redo cross legs and sets. After every action the match is checked
// against the rules and against a fresh match fed the log it has done. A failure prints its seed
// and the shortest list of actions that still shows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "match/leg_play.h"
#include "match/match_play.h"
#include "match/match_play_support.h"

namespace quendel::testing {
namespace {

constexpr int kMatchesPerSeed = 4;
constexpr int kMovesPerMatch = 500;

// One thing done at the board: an action for the log, or undo or redo.
struct Move {
    enum class Kind { Play, Undo, Redo };
    Kind kind = Kind::Play;
    Action action;

    std::string name() const {
        if (kind == Kind::Undo) return "undo";
        if (kind == Kind::Redo) return "redo";
        return action.kind == Action::Kind::Dart ? action.dart.short_name() : action.name();
    }
};

// Does the move; false when the match does not take it.
bool apply(MatchPlay& m, const Move& move) {
    switch (move.kind) {
        case Move::Kind::Undo: return m.undo().has_value();
        case Move::Kind::Redo: return m.redo().has_value();
        case Move::Kind::Play: break;
    }
    if (move.action.kind == Action::Kind::Dart) return m.throw_dart(move.action.dart).has_value();
    return m.change_player().has_value();
}

std::string names_of(const std::vector<Move>& moves) {
    std::string text;
    for (const Move& move : moves) text += (text.empty() ? "" : ", ") + move.name();
    return text;
}

std::string describe(const MatchSettings& s) {
    static const char* const kIn[] = {"straight in", "double in", "master in"};
    static const char* const kOut[] = {"straight out", "double out", "master out"};
    std::ostringstream text;
    text << game_name(s.game) << " for " << s.teams << ", ";
    if (s.game == GameType::Cricket) {
        text << (s.cricket == CricketVariant::CutThroat ? "cut-throat" : "standard");
    } else {
        text << kIn[static_cast<int>(s.in)] << ", " << kOut[static_cast<int>(s.out)];
    }
    text << ", first to " << s.legs_to_win_set << " legs, " << s.sets_to_win_match << " sets";
    return text.str();
}

bool closed_all(const MatchState& s, int team) {
    for (int n = kBullTarget; n <= kLastTarget; ++n) {
        if (s.marks[team][n] != kClosedMarks) return false;
    }
    return true;
}

// Whether a Cricket team meets the winning condition.
bool meets_cricket_win(const MatchState& s, int team) {
    if (!closed_all(s, team)) return false;
    for (int other = 1; other <= s.team_count; ++other) {
        const bool beaten = s.cricket_variant == CricketVariant::CutThroat ? s.score[other] < s.score[team]
                                                                           : s.score[other] > s.score[team];
        if (beaten) return false;
    }
    return true;
}

// --- the matches and their moves

// The settings of match `index` of the run: over the fixed seeds every game, in and out rule
// and Cricket variant comes up; teams and length are drawn.
MatchSettings settings_for_match(int index, std::mt19937& rng) {
    MatchSettings s;
    s.game = std::vector<GameType>{GameType::Cricket, GameType::Game301, GameType::Game501}[index % 3];
    s.in = static_cast<InRule>(index / 3 % 3);
    s.out = static_cast<OutRule>(index / 9 % 3);
    s.cricket = index / 3 % 2 == 0 ? CricketVariant::Standard : CricketVariant::CutThroat;
    s.teams = 2 + static_cast<int>(rng() % 3);
    s.legs_to_win_set = 1 + static_cast<int>(rng() % 2);
    s.sets_to_win_match = 1 + static_cast<int>(rng() % 3);
    return s;
}

// Picks darts that bring legs to an end, mixed with any dart at all, so that a few hundred
// moves play several legs.
class Thrower {
public:
    explicit Thrower(std::mt19937& rng) : rng_(rng) {}

    Dart dart_for(const MatchState& leg) {
        if (roll(100) < 25) return any_dart(leg.game_type == GameType::Cricket);
        const int team = leg.cur_team;
        if (leg.game_type != GameType::Cricket) {
            if (!leg.opened[team]) return Dart::doubled(1 + roll(20));
            return toward_finish(leg.score[team], leg.out_rule);
        }
        for (int n = kLastTarget; n >= kBullTarget; --n) {
            if (leg.marks[team][n] == kClosedMarks) continue;
            return n == kBullTarget ? Dart::double_bull() : Dart::treble(n);
        }
        // Everything closed: points on a number some other team still has open.
        for (int n = kLastTarget; n > kBullTarget; --n) {
            for (int other = 1; other <= leg.team_count; ++other) {
                if (leg.marks[other][n] != kClosedMarks) return Dart::treble(n);
            }
        }
        return Dart::double_bull();
    }

    int roll(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

private:
    // Any dart of the board; in Cricket now and then a number it does not take (1 to 14).
    Dart any_dart(bool cricket) {
        const int choice = roll(63);
        if (choice == 60) return Dart::bull();
        if (choice == 61) return Dart::double_bull();
        if (choice == 62) return Dart::miss();
        const int number = cricket && roll(10) > 0 ? 15 + choice / 3 % 6 : 1 + choice / 3;
        return Dart::ring(number, 1 + choice % 3);
    }

    std::mt19937& rng_;
};

struct Drawn {
    std::vector<Move> moves;
    int most_legs = 1;  // the legs begun at the furthest point reached
    int most_sets = 1;
};

// A match's moves, drawn while playing it: now and then a run of undos that goes back over legs
// and sets, and a run of redos after it.
Drawn moves_for(const MatchSettings& settings, std::mt19937& rng) {
    Thrower thrower(rng);
    MatchPlay match(settings);
    Drawn drawn;
    std::vector<Move>& moves = drawn.moves;
    const auto add = [&](Move move) {
        apply(match, move);
        moves.push_back(move);
        drawn.most_legs = std::max(drawn.most_legs, static_cast<int>(match.record().legs.size()));
        drawn.most_sets = std::max(drawn.most_sets, match.set_number());
    };
    while (static_cast<int>(moves.size()) < kMovesPerMatch) {
        const int roll = thrower.roll(1000);
        if (roll < 15 || (match.won() && roll < 500)) {
            const int back = 5 + thrower.roll(60);
            for (int i = 0; i < back; ++i) add({Move::Kind::Undo, {}});
            const int forth = thrower.roll(back + 1);
            for (int i = 0; i < forth; ++i) add({Move::Kind::Redo, {}});
        } else if (roll < 70) {
            add({Move::Kind::Undo, {}});
        } else if (roll < 110) {
            add({Move::Kind::Redo, {}});
        } else if (roll < 190) {
            add({Move::Kind::Play, Action::player_change()});
        } else {
            add({Move::Kind::Play, Action::throw_of(thrower.dart_for(match.leg()))});
        }
    }
    moves.resize(kMovesPerMatch);
    return drawn;
}

// --- the checks

// Empty when the match stands as the rules allow, otherwise what is wrong.
std::string invariant_violation(const MatchPlay& m) {
    const MatchSettings& settings = m.settings();
    const MatchState& s = m.leg();
    std::ostringstream err;
    if (s.team_count != settings.teams) err << "team_count " << s.team_count << "; ";
    if (s.game_type != settings.game) err << "game " << game_name(s.game_type) << "; ";
    if (s.cur_team < 1 || s.cur_team > s.team_count) err << "cur_team " << s.cur_team << "; ";
    if (s.dart_no < 0 || s.dart_no > 2) err << "dart_no " << s.dart_no << "; ";
    if (s.round_no < 1) err << "round_no " << s.round_no << "; ";
    if (s.starter != m.starter_of(m.set_number(), m.leg_number())) err << "starter " << s.starter << "; ";

    const bool cricket = s.game_type == GameType::Cricket;
    const int start = start_score(s.game_type);
    int best = 0;
    int winners = 0;
    for (int t = 1; t <= kTeamSlots; ++t) {
        const bool playing = t <= s.team_count;
        for (int n = kBullTarget; n <= kLastTarget; ++n) {
            const int marks = s.marks[t][n];
            if (!playing && marks != kClosedMarks) err << "absent team " << t << " target " << n << " open; ";
            if (marks < 0 || marks > kClosedMarks) err << "marks[" << t << "][" << n << "] " << marks << "; ";
        }
        if (!playing) {
            if (s.score[t] != start) err << "absent team " << t << " scored; ";
            continue;
        }
        if (cricket) {
            if (s.score[t] < 0) err << "score[" << t << "] " << s.score[t] << "; ";
            best = std::max<int>(best, s.score[t]);
            winners += meets_cricket_win(s, t) ? 1 : 0;
        } else {
            if (s.score[t] < 0 || s.score[t] > start) err << "score[" << t << "] " << s.score[t] << "; ";
            if (!s.opened[t] && s.score[t] != start) err << "unopened team " << t << " scored; ";
            winners += s.score[t] == 0 ? 1 : 0;
        }
    }
    if (cricket && s.high_score != best) err << "high_score " << s.high_score << " but best " << best << "; ";
    // A leg is won exactly when a team meets the winning condition. In cut-throat another team's
    // points can bring a team level off its turn: it wins at its next turn, never at somebody else's.
    const bool off_turn_win = cricket && s.cricket_variant == CricketVariant::CutThroat;
    if (!s.game_done && (off_turn_win ? cricket && meets_cricket_win(s, s.cur_team) : winners != 0)) {
        err << "a team meets the winning condition but the leg goes on; ";
    }
    if (s.game_done && winners != 1 && !off_turn_win) err << winners << " teams meet the winning condition; ";
    if (s.game_done && cricket && !meets_cricket_win(s, s.cur_team)) err << "the leg was won by a team that has not won; ";

    // The standing follows from the record, leg by leg.
    const MatchRecord& record = m.record();
    if (record.legs.empty()) return err.str() + "no leg in the record; ";
    std::array<int, kTeamSlots + 1> legs{};
    std::array<int, kTeamSlots + 1> sets{};
    for (std::size_t i = 0; i < record.legs.size(); ++i) {
        const LegRecord& leg = record.legs[i];
        const bool last = i + 1 == record.legs.size();
        if (leg.starter != m.starter_of(leg.set_number, leg.leg_number)) err << "leg " << i << " starter; ";
        if (!last && !is_team_slot(leg.winner)) err << "leg " << i << " finished with no winner; ";
        for (const Visit& visit : leg.visits) {
            if (visit.team < 1 || visit.team > settings.teams || visit.darts.size() > 3) err << "leg " << i << " visit; ";
        }
        if (!is_team_slot(leg.winner)) continue;
        if (++legs[leg.winner] == settings.legs_to_win_set) {
            // The legs of the set that wins the match stay on view.
            if (++sets[leg.winner] < settings.sets_to_win_match) legs = {};
        }
    }
    for (int t = 1; t <= kTeamSlots; ++t) {
        if (m.legs_won(t) != legs[t] || m.sets_won(t) != sets[t]) err << "team " << t << " standing; ";
        if (sets[t] == settings.sets_to_win_match && m.winner() != t) err << "team " << t << " won but no winner; ";
    }
    const LegRecord& now = record.legs.back();
    if (now.set_number != m.set_number() || now.leg_number != m.leg_number()) err << "set and leg numbers; ";
    if (m.won() != (m.winner() != 0) || record.winner != m.winner()) err << "winner " << m.winner() << "; ";
    if (m.won() && sets[m.winner()] != settings.sets_to_win_match) err << "won without the sets; ";
    if (s.game_done != m.won()) err << "game_done " << s.game_done << " while won " << m.won() << "; ";

    // The scores follow from the visits of the leg in progress.
    const bool scores_own_points = !cricket || s.cricket_variant == CricketVariant::Standard;
    for (int t = 1; t <= s.team_count && scores_own_points; ++t) {
        int points = 0;
        for (const Visit& visit : now.visits) points += visit.team == t ? visit.points() : 0;
        if (s.score[t] != (cricket ? points : start - points)) err << "score[" << t << "] against its visits; ";
    }
    return err.str();
}

// A fresh match fed the done part of the log must stand where this one does.
std::string replay_violation(const MatchPlay& m) {
    MatchPlay fresh(m.settings());
    for (std::size_t i = 0; i < m.done_count(); ++i) {
        const Action& action = m.log()[i];
        const bool taken = action.kind == Action::Kind::Dart ? fresh.throw_dart(action.dart).has_value()
                                                            : fresh.change_player().has_value();
        if (!taken) return "the replay refuses action " + std::to_string(i) + " (" + action.name() + ")";
    }
    return seen(fresh) == seen(m) ? "" : "the replay of the done log stands elsewhere";
}

// Undo and then redo of the last step give back exactly what stands.
std::string undo_redo_violation(const MatchPlay& m) {
    if (!m.can_undo()) return "";
    MatchPlay copy = m;
    if (!copy.undo() || !copy.redo()) return "undo then redo refused";
    if (seen(copy) != seen(m) || copy.log() != m.log()) return "undo then redo does not give back the same";
    return "";
}

// Plays one move and checks what it did against what stood before it.
std::string move_violation(MatchPlay& m, const Move& move) {
    const Seen before = seen(m);
    const std::vector<Action> log_before = m.log();
    const std::size_t done = m.done_count();
    bool expected = false;
    switch (move.kind) {
        case Move::Kind::Undo: expected = done > 0; break;
        case Move::Kind::Redo: expected = done < log_before.size(); break;
        case Move::Kind::Play:
            expected = move.action.kind == Action::Kind::Dart ? leg_offers(before.leg, move.action.dart)
                                                              : !before.leg.game_done;
            break;
    }
    const bool taken = apply(m, move);
    if (taken && move.kind == Move::Kind::Redo && m.log() != log_before) return "redo changed the log";
    if (taken && move.kind == Move::Kind::Play && (m.log().size() != done + 1 || m.log().back() != move.action)) {
        return "the log did not take it";
    }
    if (taken != expected) return taken ? "taken though it should be refused" : "refused though it should be taken";
    if (!taken && (seen(m) != before || m.log() != log_before)) return "refused, yet something changed";
    const std::size_t done_after = move.kind == Move::Kind::Undo ? done - 1 : done + 1;
    if (taken && m.done_count() != done_after) return "done count " + std::to_string(m.done_count());
    if (m.can_undo() != (m.done_count() > 0) || m.can_redo() != (m.done_count() < m.log().size())) {
        return "can_undo / can_redo";
    }
    return "";
}

struct Failure {
    std::size_t move = 0;
    std::string what;
};

// Plays the moves on a new match, checking after each; the first failure, if any.
std::optional<Failure> first_failure(const MatchSettings& settings, const std::vector<Move>& moves) {
    MatchPlay match(settings);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        for (const std::string& what : {move_violation(match, moves[i]), invariant_violation(match),
                                        undo_redo_violation(match), replay_violation(match)}) {
            if (!what.empty()) return Failure{i, what};
        }
    }
    return std::nullopt;
}

// The moves cut after the failing one, then thinned: chunks, halving in size down to single
// moves, are dropped while the rest still fails.
std::vector<Move> shrunk(const MatchSettings& settings, std::vector<Move> moves, std::size_t failing) {
    moves.resize(failing + 1);
    for (std::size_t chunk = moves.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t at = 0; at < moves.size();) {
            std::vector<Move> fewer = moves;
            fewer.erase(fewer.begin() + static_cast<long>(at),
                        fewer.begin() + static_cast<long>(std::min(at + chunk, fewer.size())));
            if (first_failure(settings, fewer)) {
                moves = std::move(fewer);
            } else {
                at += chunk;
            }
        }
    }
    return moves;
}

// Plays the seed's matches, checking after every action.
void play_seed(std::uint32_t seed) {
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    std::mt19937 rng(seed);
    int legs_ended = 0;
    int sets_crossed = 0;
    for (int i = 0; i < kMatchesPerSeed; ++i) {
        // The fixed seeds share the rules out between them; any other seed draws them.
        const int index = seed >= 1 && seed <= 8 ? static_cast<int>(seed - 1) * kMatchesPerSeed + i
                                                  : static_cast<int>(rng() % 27);
        const MatchSettings settings = settings_for_match(index, rng);
        const Drawn drawn = moves_for(settings, rng);
        const std::vector<Move>& moves = drawn.moves;
        if (const std::optional<Failure> failure = first_failure(settings, moves)) {
            const std::vector<Move> shortest = shrunk(settings, moves, failure->move);
            const std::optional<Failure> shown = first_failure(settings, shortest);
            FAIL() << "seed " << seed << ", match " << i << " (" << describe(settings) << "): "
                   << (shown ? shown->what : failure->what) << "\nshortest log (" << shortest.size()
                   << " moves): " << names_of(shortest);
        }
        legs_ended += drawn.most_legs - 1;
        sets_crossed += drawn.most_sets - 1;
    }
    // The run must cross legs to prove anything.
    EXPECT_GT(legs_ended, 2) << "seed " << seed;
    std::cout << "seed " << seed << ": " << legs_ended << " legs ended, " << sets_crossed << " sets crossed\n";
}

class RandomMatches : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomMatches, HoldTheRulesAfterEveryAction) { play_seed(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomMatches, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// One more seed, from QUENDEL_RANDOM_SEED, to follow a failure up or to search further.
TEST(RandomMatches, TheSeedFromTheEnvironment) {
    const char* seed = std::getenv("QUENDEL_RANDOM_SEED");
    if (!seed) GTEST_SKIP() << "QUENDEL_RANDOM_SEED is not set";
    play_seed(static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)));
}

}  // namespace
}  // namespace quendel::testing

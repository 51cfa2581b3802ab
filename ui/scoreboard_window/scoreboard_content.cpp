#include "scoreboard_window/scoreboard_content.h"

#include <QStringList>

#include "checkout.h"
#include "statistics.h"

using namespace quendel;

namespace {

constexpr int kDartsPerTurn = 3;
const QString kNone = QStringLiteral("\u2013");  // an en dash: no figure yet, a dart still to come

QString rate_text(const TeamStatistics& stats, GameType game) {
    if (stats.darts == 0) return kNone;
    return game == GameType::Cricket ? QString::number(stats.marks_per_round(), 'f', 2)
                                     : QString::number(stats.three_dart_average(), 'f', 1);
}

QString turn_darts_text(const std::vector<Dart>& darts, const QString& typed) {
    QStringList names;
    for (const Dart& dart : darts) names << QString::fromStdString(dart.short_name());
    // After a third dart the next team's dart begins a line of its own.
    if (!typed.isEmpty()) {
        if (names.size() >= kDartsPerTurn) names.clear();
        names << typed;
    }
    while (names.size() < kDartsPerTurn) names << kNone;
    return names.join("  ");
}

}  // namespace

ScoreboardContent scoreboard_content(const Match& match, const QString& typed) {
    const MatchState& state = match.state();
    ScoreboardContent content;
    content.game = state.game_type;
    content.won = state.game_done;
    content.game_name = QString::fromStdString(game_name(state.game_type));
    if (state.game_type == GameType::None) return content;

    const QString current = QString::fromStdString(state.team_name(state.cur_team));
    content.round = QString("Round %1").arg(state.round_no);
    content.status = state.game_done ? current + " wins!" : current + " to throw";
    content.turn_darts = turn_darts_text(turn_darts(match), typed);

    const MatchStatistics stats = match_statistics(match);
    for (int team = 1; team <= state.team_count && team <= kTeamSlots; ++team) {
        TeamContent line;
        line.team = team;
        line.name = QString::fromStdString(state.team_name(team));
        line.score = QString::number(state.score[team]);
        line.rate = rate_text(stats[team], state.game_type);
        line.darts = QString::number(stats[team].darts);
        line.throwing = team == state.cur_team;
        if (state.game_type == GameType::Cricket) {
            for (int column = 0; column < kTargetCount; ++column) {
                line.marks[column] = state.marks[team][cricket_target_at(column)];
            }
        } else if (line.throwing && !state.game_done) {
            const std::vector<Dart> finish = way_out(state.score[team], kDartsPerTurn - state.dart_no);
            line.way_out = QString::fromStdString(darts_text(finish));
        }
        content.teams.push_back(line);
    }
    return content;
}

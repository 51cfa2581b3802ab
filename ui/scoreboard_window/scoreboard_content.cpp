#include "scoreboard_window/scoreboard_content.h"

#include <QCoreApplication>

#include <QStringList>

#include "checkout.h"
#include "common/match_words.h"
#include "languages.h"
#include "match_statistics.h"
#include "turn_darts.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ScoreboardContent)
};
}  // namespace

using namespace quendel;

namespace {

constexpr int kDartsPerTurn = 3;
const QString kNone = QStringLiteral("\u2013");  // an en dash: no figure yet, a dart still to come

// The leg's three-dart average, or in Cricket its marks per round.
QString rate_text(const TeamFigures& figures, GameType game) {
    if (figures.darts == 0) return kNone;
    const int amount = game == GameType::Cricket ? figures.marks : figures.points;
    return languages::figures_locale().toString(3.0 * amount / figures.darts, 'f', game == GameType::Cricket ? 2 : 1);
}

bool one_leg_match(const MatchSettings& settings) {
    return settings.legs_to_win_set <= 1 && settings.sets_to_win_match <= 1;
}

// "Legs 1", or "Sets 1  Legs 2" in a match of sets; "▶" after it for the leg's starter.
QString standing_text(const MatchPlay& match, int team) {
    QString text = Tr::tr("Legs %1").arg(match.legs_won(team));
    if (match.settings().sets_to_win_match > 1) text = Tr::tr("Sets %1  ").arg(match.sets_won(team)) + text;
    if (team == match.leg_starter()) text += QString("  ▶");
    return text;
}

QString percentage_text(std::optional<double> percentage) {
    return percentage ? languages::figures_locale().toString(*percentage, 'f', 1) + "%" : kNone;
}

QString turn_darts_text(const std::vector<Dart>& darts, const QString& typed) {
    QStringList names;
    for (const Dart& dart : darts) names << MatchWords::dart_short(dart);
    // After a third dart the next team's dart begins a line of its own.
    if (!typed.isEmpty()) {
        if (names.size() >= kDartsPerTurn) names.clear();
        names << typed;
    }
    while (names.size() < kDartsPerTurn) names << kNone;
    return names.join("  ");
}

}  // namespace

ScoreboardContent scoreboard_content(const MatchPlay* match, const QString& typed) {
    ScoreboardContent content;
    if (!match) return content;
    const MatchState& state = match->leg();
    content.game = state.game_type;
    content.won = state.game_done;
    content.game_name = MatchWords::game_heading(state.game_type);
    if (state.game_type == GameType::None) return content;

    const QString current = QString::fromStdString(match->settings().name_of(state.cur_team));
    content.round = Tr::tr("Round %1").arg(state.round_no);
    content.status = state.game_done ? current + Tr::tr(" wins!") : current + Tr::tr(" to throw");
    // The darts of the turn in progress; after a win, the winning turn's.
    const bool turn_begun = state.game_done || state.dart_no > 0;
    content.turn_darts = turn_darts_text(turn_begun ? last_turn(*match).darts : std::vector<Dart>{}, typed);
    // A visit just entered as its total shows it until the next key.
    if (const Visit* last = match->last_visit(); last && last->by_total && typed.isEmpty()) {
        content.turn_darts = Tr::tr("Total %1").arg(last->total) + (last->bust ? QStringLiteral("  ") + Tr::tr("Bust") : QString());
    }
    content.standing = !one_leg_match(match->settings());
    content.checkout = is_countdown_game(state.game_type) && state.out_rule == OutRule::Double;
    for (int team = 1; team <= state.team_count && team <= kTeamSlots; ++team) {
        TeamContent line;
        line.team = team;
        line.name = QString::fromStdString(match->settings().name_of(team));
        line.score = QString::number(state.score[team]);
        const TeamFigures leg = match->leg_figures(team);
        line.rate = rate_text(leg, state.game_type);
        line.darts = QString::number(leg.darts);
        if (content.standing) line.standing = standing_text(*match, team);
        if (content.checkout) line.checkout = percentage_text(match->match_figures(team).checkout_percentage());
        line.throwing = team == state.cur_team;
        if (state.game_type == GameType::Cricket) {
            for (int column = 0; column < kTargetCount; ++column) {
                line.marks[column] = state.marks[team][cricket_target_at(column)];
            }
        } else if (line.throwing && !state.game_done) {
            const std::vector<Dart> finish = way_out(state.score[team], kDartsPerTurn - state.dart_no, state.out_rule);
            line.way_out = MatchWords::darts_short(finish);
        }
        content.teams.push_back(line);
    }
    return content;
}

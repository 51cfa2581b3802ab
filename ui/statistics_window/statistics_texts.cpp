#include "statistics_texts.h"

#include <QTimeZone>

#include "common/figure_texts.h"

using quendel::TeamFigures;

namespace {

QString game_text(quendel::GameType game) {
    return game == quendel::GameType::Cricket ? QString("Cricket") : QString::fromStdString(quendel::game_name(game));
}

// The player's figure of a match or a leg: the three-dart average, or Cricket's marks per round.
QString average_text(quendel::GameType game, const TeamFigures& t) {
    if (game == quendel::GameType::Cricket) return t.marks_per_round() ? decimal_figure(t.marks_per_round()) + " MPR" : kNoFigure;
    return decimal_figure(t.three_dart_average());
}

}  // namespace

const QStringList& figure_labels() {
    static const QStringList labels = {
        "Matches played", "Matches won", "Legs played", "Legs won", "Three-dart average", "First-9 average",
        "Checkout percentage", "100+", "140+", "180", "Highest finish", "Best leg (darts)", "Marks per round (Cricket)",
        "Best Cricket leg (darts)"};
    return labels;
}

QStringList figure_texts(const PlayerTotals& totals) {
    const TeamFigures& c = totals.countdown;
    return {QString::number(totals.matches),
            QString::number(totals.matches_won),
            QString::number(totals.legs),
            QString::number(totals.legs_won),
            decimal_figure(c.three_dart_average()),
            decimal_figure(c.first_nine_average()),
            checkout_figure(c),
            QString::number(c.visits_100),
            QString::number(c.visits_140),
            QString::number(c.visits_180),
            count_figure(c.highest_finish),
            count_figure(c.fewest_darts_won),
            decimal_figure(totals.cricket.marks_per_round()),
            count_figure(totals.cricket.fewest_darts_won)};
}

MatchLine match_line(const quendel::MatchFiguresRow& row, std::int64_t player) {
    const int team = row.team_of(player);
    MatchLine line;
    line.date = row.key.started.toLocalTime().toString("yyyy-MM-dd HH:mm");
    line.game = game_text(row.settings.game);
    QStringList others;
    int best_other = 0;
    for (int t = 1; t <= row.settings.teams && t <= quendel::kMaxTeams; ++t) {
        if (t == team) continue;
        others << QString::fromStdString(row.settings.names[std::size_t(t - 1)]).simplified();  // one line
        best_other = std::max(best_other, row.figures.team(t).legs_won);
    }
    line.against = others.join(", ");
    const int mine = team != 0 ? row.figures.team(team).legs_won : 0;
    const QString legs = QString("%1\u2013%2").arg(mine).arg(best_other);
    line.result = row.winner == 0 ? "Unfinished " + legs : (row.winner == team ? "Won " : "Lost ") + legs;
    line.average = team != 0 ? average_text(row.settings.game, row.figures.team(team)) : kNoFigure;
    return line;
}

std::vector<QStringList> leg_lines(const quendel::MatchRecord& match, int team) {
    std::vector<QStringList> lines;
    const quendel::LegRules rules = match.settings.leg_rules();
    auto name = [&](int t) {
        return t >= 1 && t <= quendel::kMaxTeams ? QString::fromStdString(match.settings.names[std::size_t(t - 1)])
                                                 : kNoFigure;
    };
    for (const quendel::LegRecord& leg : match.legs) {
        const TeamFigures figures = team != 0 ? quendel::leg_figures(leg, rules).team(team) : TeamFigures{};
        const QString number = match.settings.sets_to_win_match > 1
                                   ? QString("Set %1, leg %2").arg(leg.set_number).arg(leg.leg_number)
                                   : QString("Leg %1").arg(leg.leg_number);
        lines.push_back({number, name(leg.starter), leg.winner == 0 ? QString("Unfinished") : name(leg.winner),
                         QString::number(figures.darts), average_text(match.settings.game, figures)});
    }
    return lines;
}

QString head_to_head_summary(const HeadToHead& versus, const QString& period) {
    const int won = versus.player.matches_won, lost = versus.opponent.matches_won;
    return QString("%1 %2 (%3): %4 won, %5 lost")
        .arg(versus.matches)
        .arg(versus.matches == 1 ? "match" : "matches", period.toLower())
        .arg(won)
        .arg(lost);
}

std::vector<QStringList> head_to_head_lines(const HeadToHead& versus) {
    const PlayerTotals& a = versus.player;
    const PlayerTotals& b = versus.opponent;
    return {
        {"Matches won", QString::number(a.matches_won), QString::number(b.matches_won)},
        {"Legs won", QString::number(a.legs_won), QString::number(b.legs_won)},
        {"Three-dart average", decimal_figure(a.countdown.three_dart_average()), decimal_figure(b.countdown.three_dart_average())},
        {"First-9 average", decimal_figure(a.countdown.first_nine_average()), decimal_figure(b.countdown.first_nine_average())},
        {"Checkout percentage", checkout_figure(a.countdown), checkout_figure(b.countdown)},
        {"Highest finish", count_figure(a.countdown.highest_finish), count_figure(b.countdown.highest_finish)},
        {"Marks per round (Cricket)", decimal_figure(a.cricket.marks_per_round()), decimal_figure(b.cricket.marks_per_round())},
    };
}

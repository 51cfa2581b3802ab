/*
 * Turns player totals, match rows and stored matches into the texts the statistics window puts in
 * its tables and labels, all translated under one context. figure_labels and figure_texts give the
 * figures table's rows and one column of values, in the same order. match_line and leg_lines build
 * a match list row and the leg table of a picked match; head_to_head_summary and
 * head_to_head_lines give the head-to-head sentence and rows. None of them keeps state.
 */
#include "statistics_texts.h"

#include <QCoreApplication>

#include <QTimeZone>

#include "common/figure_texts.h"
#include "common/match_words.h"
#include "sets_and_legs.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(StatisticsTexts)
};
}  // namespace

using quendel::TeamFigures;

namespace {

QString game_text(const quendel::MatchSettings& settings) {
    return MatchWords::game(settings);
}

// The player's figure of a match or a leg: the three-dart average, or Cricket's marks per round.
QString average_text(quendel::GameType game, const TeamFigures& t) {
    // Cricket shows kNoFigure when marks_per_round() tests false, and otherwise the figure
    // followed by " MPR". 301 and 501 hand the three-dart average to decimal_figure as it is.
    if (game == quendel::GameType::Cricket) return t.marks_per_round() ? decimal_figure(t.marks_per_round()) + Tr::tr(" MPR") : kNoFigure;
    return decimal_figure(t.three_dart_average());
}

}  // namespace

// The order here must stay in step with figure_texts: the window pairs the two lists row by row,
// by index. "100+", "140+" and "180" go untranslated.
QStringList figure_labels() {
    return {
        Tr::tr("Matches played"), Tr::tr("Matches won"), Tr::tr("Legs played"), Tr::tr("Legs won"), Tr::tr("Three-dart average"), Tr::tr("First-9 average"),
        Tr::tr("Checkout percentage"), "100+", "140+", "180", Tr::tr("Highest finish"), Tr::tr("Best leg (darts)"), Tr::tr("Marks per round (Cricket)"),
        Tr::tr("Best Cricket leg (darts)")};
}

// All rows but the last two come from the 301 and 501 figures; the last two come from Cricket.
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
    line.date = date_time_figure(row.key.started);
    line.game = game_text(row.settings);
    // A match of sets is told in sets, as it was won; its legs are listed under each set.
    const bool sets = row.settings.sets_to_win_match > 1;
    // Teams are numbered from 1, hence the index t - 1. A match of sets counts sets won; any other
    // match counts the team's legs won.
    auto won = [&](int t) { return sets ? row.sets_won[std::size_t(t - 1)] : row.figures.team(t).legs_won; };
    QStringList others;
    int best_other = 0;
    // The kMaxTeams bound keeps the names index inside its array even when settings.teams is
    // larger.
    for (int t = 1; t <= row.settings.teams && t <= quendel::kMaxTeams; ++t) {
        if (t == team) continue;
        others << QString::fromStdString(row.settings.names[std::size_t(t - 1)]).simplified();  // one line
        // With several other teams, the score puts the best of them against the player. For
        // example, legs 3 against 1 and 2 read "3–2".
        best_other = std::max(best_other, won(t));
    }
    line.against = others.join(", ");
    // A player with no team in the row (team 0) scores 0 and gets kNoFigure as average.
    const int mine = team != 0 ? won(team) : 0;
    const QString score = QString("%1\u2013%2").arg(mine).arg(best_other) + (sets ? Tr::tr(" sets") : "");
    // A winner of 0 marks an unfinished match. Otherwise the match is Won only when the winning
    // team is the player's; with team 0 it always reads Lost.
    line.result = row.winner == 0 ? Tr::tr("Unfinished ") + score : (row.winner == team ? Tr::tr("Won ") : Tr::tr("Lost ")) + score;
    line.average = team != 0 ? average_text(row.settings.game, row.figures.team(team)) : kNoFigure;
    return line;
}

std::vector<LegLine> leg_lines(const quendel::MatchRecord& match, int team) {
    std::vector<LegLine> lines;
    const quendel::LegRules rules = match.settings.leg_rules();
    const bool sets = match.settings.sets_to_win_match > 1;
    auto name = [&](int t) {
        return t >= 1 && t <= quendel::kMaxTeams ? QString::fromStdString(match.settings.names[std::size_t(t - 1)])
                                                 : kNoFigure;
    };
    auto line = [&](const QString& label, int starter, int winner, const TeamFigures& figures, bool set) {
        return LegLine{{label, name(starter), winner == 0 ? Tr::tr("Unfinished") : name(winner),
                        QString::number(figures.darts), average_text(match.settings.game, figures)},
                       set};
    };
    std::size_t set_line = 0;  // the line of the set being listed
    quendel::MatchRecord set;  // its legs so far, to tell who won it
    set.settings = match.settings;
    TeamFigures set_figures;
    for (const quendel::LegRecord& leg : match.legs) {
        // With team 0 every leg shows empty figures, so its darts and average are those of no
        // throws.
        const TeamFigures figures = team != 0 ? quendel::leg_figures(leg, rules).team(team) : TeamFigures{};
        // A set line is reserved before its first leg whenever the set number differs from the
        // first leg gathered for the current set. The lines.empty() test covers the first leg,
        // when set.legs has no front yet.
        if (sets && (lines.empty() || leg.set_number != set.legs.front().set_number)) {
            set.legs.clear();
            set_figures = {};
            set_line = lines.size();
            lines.push_back({});
        }
        lines.push_back(line(sets ? Tr::tr("    Leg %1").arg(leg.leg_number) : Tr::tr("Leg %1").arg(leg.leg_number),
                             leg.starter, leg.winner, figures, false));
        // A match without sets lists its legs flat and keeps nothing else.
        if (!sets) continue;
        set.legs.push_back(leg);
        set_figures += figures;
        // The standing is worked out again from this set's legs alone. The first team whose count
        // is 1 has taken the set; for example, sets {0, 1} make team 2 the winner. The set line is
        // rewritten after every leg, so an unfinished set reads "Unfinished".
        const quendel::SetsAndLegs standing = quendel::sets_and_legs(set);
        const auto winner = std::find(standing.sets.begin(), standing.sets.end(), 1);
        // The set counts as started by whoever started its first leg, and its figures are the sum
        // of its legs so far.
        lines[set_line] = line(Tr::tr("Set %1").arg(leg.set_number), set.legs.front().starter,
                               winner == standing.sets.end() ? 0 : int(winner - standing.sets.begin()) + 1,
                               set_figures, true);
    }
    return lines;
}

// Won and lost are the two players' match wins, so an unfinished match counts in neither. The
// matches figure can therefore exceed won plus lost.
QString head_to_head_summary(const HeadToHead& versus, const QString& period) {
    const int won = versus.player.matches_won, lost = versus.opponent.matches_won;
    return Tr::tr("%1 %2 (%3): %4 won, %5 lost")
        .arg(versus.matches)
        .arg(versus.matches == 1 ? "match" : "matches", period.toLower())
        .arg(won)
        .arg(lost);
}

// Seven rows, each holding a label, then the player's text, then the opponent's. A side with no
// darts or no Cricket rounds gets whatever the figure helpers give for an empty figure.
std::vector<QStringList> head_to_head_lines(const HeadToHead& versus) {
    const PlayerTotals& a = versus.player;
    const PlayerTotals& b = versus.opponent;
    return {
        {Tr::tr("Matches won"), QString::number(a.matches_won), QString::number(b.matches_won)},
        {Tr::tr("Legs won"), QString::number(a.legs_won), QString::number(b.legs_won)},
        {Tr::tr("Three-dart average"), decimal_figure(a.countdown.three_dart_average()), decimal_figure(b.countdown.three_dart_average())},
        {Tr::tr("First-9 average"), decimal_figure(a.countdown.first_nine_average()), decimal_figure(b.countdown.first_nine_average())},
        {Tr::tr("Checkout percentage"), checkout_figure(a.countdown), checkout_figure(b.countdown)},
        {Tr::tr("Highest finish"), count_figure(a.countdown.highest_finish), count_figure(b.countdown.highest_finish)},
        {Tr::tr("Marks per round (Cricket)"), decimal_figure(a.cricket.marks_per_round()), decimal_figure(b.cricket.marks_per_round())},
    };
}

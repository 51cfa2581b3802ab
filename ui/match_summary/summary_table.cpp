/*
 * Works out the match summary's texts from a match record and its figures. summary_table clamps
 * the team count, picks the headline from the winner, builds the match line, then adds a Sets row
 * only in a match of sets, a Legs row, and one row per entry of figure_rows in that order. A
 * figure that does not apply under the match's leg rules keeps its row, but every team's cell
 * shows kNoFigure. Texts go through Tr, so they follow the translation loaded at the call.
 */
#include "summary_table.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <optional>

#include "common/match_words.h"
#include "sets_and_legs.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(SummaryTable)
};
}  // namespace

using quendel::Figure;
using quendel::TeamFigures;

namespace {

// "501 · double out · first to 3 legs", "Cricket · cut-throat · first to 2 sets of 3 legs".
QString match_line(const quendel::MatchSettings& settings) {
    QStringList parts;
    if (settings.game == quendel::GameType::Cricket) {
        parts << Tr::tr("Cricket");
        if (settings.cricket == quendel::CricketVariant::CutThroat) parts << Tr::tr("cut-throat");
    } else {
        parts << MatchWords::game_caption(settings.game) << MatchWords::in_rule(settings.in)
              << MatchWords::out_rule(settings.out);
    }
    parts << MatchWords::match_length(settings);
    // Drops parts with no text, so no separator stands doubled or at an end.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" \u00b7 "));
}

// One figure row: its label, its tool-tip explanation, the Figure that decides whether it applies,
// and the function that formats one team's value.
struct FigureRow {
    QString label;
    QString explanation;
    std::optional<Figure> figure;  // none: the row is shown in every game
    std::function<QString(const TeamFigures&)> text;
};

// Built anew at each call, so every label is translated in the language current then; the order
// here is the order of the rows.
QList<FigureRow> figure_rows() {
    return {
        {Tr::tr("Three-dart average"), Tr::tr("Points scored per three darts; a bust scores nothing"), Figure::ThreeDartAverage,
         [](const TeamFigures& t) { return decimal_figure(t.three_dart_average()); }},
        {Tr::tr("First-9 average"), Tr::tr("Points per three darts over the first nine darts of each leg"), Figure::FirstNineAverage,
         [](const TeamFigures& t) { return decimal_figure(t.first_nine_average()); }},
        {Tr::tr("Checkout percentage"), Tr::tr("Legs won per dart thrown with 50 or an even score from 2 to 40 left"),
         Figure::CheckoutPercentage, checkout_figure},
        {"100+", Tr::tr("Visits scoring 100 to 139"), Figure::Visits100,
         [](const TeamFigures& t) { return QString::number(t.visits_100); }},
        {"140+", Tr::tr("Visits scoring 140 to 179"), Figure::Visits140,
         [](const TeamFigures& t) { return QString::number(t.visits_140); }},
        {"180", Tr::tr("Visits scoring 180"), Figure::Visits180,
         [](const TeamFigures& t) { return QString::number(t.visits_180); }},
        {Tr::tr("Highest finish"), Tr::tr("The most points of a visit that won a leg"), Figure::HighestFinish,
         [](const TeamFigures& t) { return count_figure(t.highest_finish); }},
        {Tr::tr("Fewest darts in a leg won"), Tr::tr("The darts thrown in the shortest leg won"), Figure::FewestDartsInLegWon,
         [](const TeamFigures& t) { return count_figure(t.fewest_darts_won); }},
        {Tr::tr("Marks per round"), Tr::tr("Cricket marks per three darts"), Figure::MarksPerRound,
         [](const TeamFigures& t) { return decimal_figure(t.marks_per_round()); }},
    };
}

}  // namespace

SummaryTable summary_table(const quendel::MatchRecord& record, const quendel::MatchFigures& figures) {
    const quendel::MatchSettings& settings = record.settings;
    // Keeps the team count within 1 to kMaxTeams: a count of 0 still gives one column.
    const int teams = std::clamp(settings.teams, 1, quendel::kMaxTeams);
    auto name = [&](int team) { return QString::fromStdString(settings.names.at(team - 1)); };

    SummaryTable table;
    // A winner outside 1..teams, such as 0, means no one has won yet.
    table.headline = record.winner >= 1 && record.winner <= teams ? Tr::tr("%1 wins the match").arg(name(record.winner))
                                                                  : Tr::tr("The match goes on");
    table.match = match_line(settings);
    for (int team = 1; team <= teams; ++team) table.teams << name(team);

    const quendel::SetsAndLegs standing = quendel::sets_and_legs(record);
    // won is called once per team, in team order, so each cell lines up with its name in
    // table.teams.
    auto standing_row = [&](const QString& label, const QString& explanation, auto won) {
        SummaryRow row{label, explanation, {}};
        for (int team = 1; team <= teams; ++team) row.cells << QString::number(won(team));
        table.rows << row;
    };
    // With sets_to_win_match at 1 the table opens with the Legs row alone.
    if (settings.sets_to_win_match > 1) {
        standing_row(Tr::tr("Sets"), Tr::tr("Sets won"), [&](int team) { return standing.sets_of(team); });
    }
    standing_row(Tr::tr("Legs"), Tr::tr("Legs won in the whole match"), [&](int team) { return standing.legs_of(team); });

    const quendel::LegRules rules = settings.leg_rules();
    for (const FigureRow& figure : figure_rows()) {
        SummaryRow row{figure.label, figure.explanation, {}};
        // Decided once per row, for all teams alike: a row with no Figure always applies.
        const bool applies = !figure.figure || quendel::figure_applies(*figure.figure, rules);
        for (int team = 1; team <= teams; ++team) row.cells << (applies ? figure.text(figures.team(team)) : kNoFigure);
        table.rows << row;
    }
    return table;
}

/*
 * Builds the line of legs, sets and leg starter shown under the board, and fits it to its label.
 * line_text joins the leg (and set) number, the standings from standing and who threw first. The
 * fitting overload first retries that text with elided names, then with figures only, and only
 * after that cuts the end. show_match_line puts the result on a label made by create_match_line.
 */
#include "main_window/match_line.h"

#include <QCoreApplication>

#include <QFontMetricsF>
#include <QLabel>
#include <QStringList>

#include <functional>
#include <optional>

#include "common/units.h"
#include "main_window/names_giving_way.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MatchLine)
};
}  // namespace

namespace {

// Below the entry line and the three rows of key help, inside the strip.
const QRect kPlace(0, 88, 408, 20);

using TeamName = std::function<QString(int team)>;

// "Legs: Anna 1, Ben 0", or with figures only, in the order of the teams, "Legs: 1–0".
QString standing(const quendel::MatchPlay& match, const TeamName& name, bool figures_only, const QString& what,
                 int (quendel::MatchPlay::*won)(int) const) {
    QStringList teams;
    // There is one entry per team, from 1 to settings().teams. With three teams on 2, 0 and 1 sets
    // and figures only, this gives "Sets: 2–0–1".
    for (int team = 1; team <= match.settings().teams; ++team) {
        const QString figure = QString::number((match.*won)(team));
        teams << (figures_only ? figure : QString("%1 %2").arg(name(team), figure));
    }
    return QString("%1: %2").arg(what, teams.join(figures_only ? QString("\u2013") : QString(", ")));
}

QString line_text(const quendel::MatchPlay& match, const TeamName& name, bool figures_only = false) {
    const quendel::MatchSettings& settings = match.settings();
    // The set number and the set standing appear only when the match needs more than one set;
    // otherwise the line starts "Leg %1".
    const bool sets = settings.sets_to_win_match > 1;
    QStringList parts;
    parts << (sets ? Tr::tr("Set %1, leg %2").arg(match.set_number()).arg(match.leg_number())
                   : Tr::tr("Leg %1").arg(match.leg_number()));
    if (sets) parts << standing(match, name, figures_only, Tr::tr("Sets"), &quendel::MatchPlay::sets_won);
    parts << standing(match, name, figures_only, Tr::tr("Legs"), &quendel::MatchPlay::legs_won);
    // The starter's name also goes through `name`, so it is shortened along with the others.
    parts << name(match.leg_starter()) + Tr::tr(" threw first");
    return parts.join(" \u2014 ");
}

bool has_line(const quendel::MatchPlay* match) {
    // There is no line for a null match, or for one where both a set and the match take a single
    // win, that is, a one-leg game.
    return match && (match->settings().legs_to_win_set > 1 || match->settings().sets_to_win_match > 1);
}

QString full_name(const quendel::MatchPlay& match, int team) {
    return QString::fromStdString(match.settings().name_of(team));
}

}  // namespace

QString match_line_text(const quendel::MatchPlay* match) {
    if (!has_line(match)) return {};
    return line_text(*match, [match](int team) { return full_name(*match, team); });
}

// Shortened step by step, the first that fits: the names, then the standings to their figures.
QString match_line_text(const quendel::MatchPlay* match, const QFontMetricsF& metrics, qreal width) {
    const QString full = match_line_text(match);
    if (metrics.horizontalAdvance(full) <= width) return full;
    const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; };
    // Names are shortened first while the standings keep them; only when no name width lets that
    // fit are the standings cut to figures.
    for (bool figures_only : {false, true}) {
        const auto with_names = [&](qreal name_width) {
            return line_text(
                *match,
                [&](int team) { return metrics.elidedText(full_name(*match, team), Qt::ElideRight, name_width); },
                figures_only);
        };
        // A line comes back only when one fits; otherwise the next, shorter form is tried.
        if (std::optional<QString> line = with_names_giving_way(metrics, with_names, fits)) return *line;
    }
    // As a last resort, the full line, not a shortened one, has its end elided.
    return end_giving_way(full, fits);
}

void show_match_line(QLabel* line, const quendel::MatchPlay* match) {
    const QString full = match_line_text(match);
    line->setText(match_line_text(match, QFontMetricsF(line->font()), line->contentsRect().width()));
    // The tooltip carries the full line only when the label shows something shorter; otherwise it
    // is cleared.
    line->setToolTip(line->text() == full ? QString() : full);
    // The label is hidden when the text is empty, so a one-leg match shows nothing.
    line->setVisible(!full.isEmpty());
}

QLabel* create_match_line(QWidget* strip) {
    auto* line = new QLabel(strip);
    line->setObjectName("match_line");
    line->setGeometry(kPlace);
    line->setFont(ui_font(Face::Arial, 8.25, true));
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label stays hidden until show_match_line finds a line to show.
    line->hide();
    return line;
}

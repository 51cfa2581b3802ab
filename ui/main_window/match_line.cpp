#include "main_window/match_line.h"

#include <QLabel>
#include <QStringList>

#include "common/units.h"

namespace {

// Below the entry line and the three rows of key help, inside the strip.
const QRect kPlace(0, 88, 408, 20);

QString standing(const quendel::MatchPlay& match, const char* what, int (quendel::MatchPlay::*won)(int) const) {
    QStringList teams;
    for (int team = 1; team <= match.settings().teams; ++team) {
        teams << QString("%1 %2").arg(QString::fromStdString(match.settings().name_of(team))).arg((match.*won)(team));
    }
    return QString("%1: %2").arg(what, teams.join(", "));
}

}  // namespace

QString match_line_text(const quendel::MatchPlay* match) {
    if (!match) return {};
    const quendel::MatchSettings& settings = match->settings();
    const bool sets = settings.sets_to_win_match > 1;
    if (settings.legs_to_win_set <= 1 && !sets) return {};
    QStringList parts;
    parts << (sets ? QString("Set %1, leg %2").arg(match->set_number()).arg(match->leg_number())
                   : QString("Leg %1").arg(match->leg_number()));
    if (sets) parts << standing(*match, "Sets", &quendel::MatchPlay::sets_won);
    parts << standing(*match, "Legs", &quendel::MatchPlay::legs_won);
    parts << QString::fromStdString(settings.name_of(match->leg_starter())) + " threw first";
    return parts.join(" \u2014 ");
}

QLabel* create_match_line(QWidget* strip) {
    auto* line = new QLabel(strip);
    line->setObjectName("match_line");
    line->setGeometry(kPlace);
    line->setFont(ui_font(Face::Arial, 8.25, true));
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->hide();
    return line;
}

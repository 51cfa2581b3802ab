#include "common/figure_texts.h"

QString decimal_figure(std::optional<double> value) { return value ? QString::number(*value, 'f', 2) : kNoFigure; }

QString count_figure(int count) { return count > 0 ? QString::number(count) : kNoFigure; }

QString checkout_figure(const quendel::TeamFigures& team) {
    const std::optional<double> percent = team.checkout_percentage();
    if (!percent) return kNoFigure;
    return QString("%1% (%2/%3)").arg(QString::number(*percent, 'f', 1)).arg(team.legs_won).arg(team.checkout_darts);
}

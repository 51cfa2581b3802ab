/*
 * Formats a team's figures through the language's figures locale and falls back to kNoFigure when
 * a value is absent; e.g. 25 percent, 1 leg won and 4 darts read "25.0% (1/4)".
 */
#include "common/figure_texts.h"

#include "languages.h"

QString decimal_figure(std::optional<double> value) {
    return value ? languages::figures_locale().toString(*value, 'f', 2) : kNoFigure;
}

// Zero and negative counts both show kNoFigure, so a count of 0 never prints "0".
QString count_figure(int count) { return count > 0 ? QString::number(count) : kNoFigure; }

QString checkout_figure(const quendel::TeamFigures& team) {
    const std::optional<double> percent = team.checkout_percentage();
    if (!percent) return kNoFigure;
    return QString("%1% (%2/%3)")
        .arg(languages::figures_locale().toString(*percent, 'f', 1))
        .arg(team.legs_won)
        .arg(team.checkout_darts);
}

QString date_time_figure(const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    if (languages::installed() == QLatin1String("en")) return local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return languages::figures_locale().toString(local, QLocale::ShortFormat);
}

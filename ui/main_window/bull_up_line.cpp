#include "main_window/bull_up_line.h"

#include <QStringList>

QString bull_up_line_text(const quendel::BullUp& bull_up, const quendel::MatchSettings& settings) {
    const auto name = [&](int team) { return QString::fromStdString(settings.name_of(team)); };
    QString line = QStringLiteral("Bull-up");
    if (bull_up.round() > 1) {
        QStringList tied;
        for (int team : bull_up.throwers()) tied << name(team);
        line += QStringLiteral(" again, ") + tied.join(QStringLiteral(" and "));
    }
    QStringList thrown;
    for (std::size_t i = 0; i < bull_up.darts().size(); ++i) {
        thrown << name(bull_up.throwers()[i]) + ' ' + QString::fromStdString(bull_up.darts()[i].short_name());
    }
    QStringList parts;
    if (!thrown.isEmpty()) parts << thrown.join(QStringLiteral(", "));
    parts << (bull_up.settled() ? name(bull_up.winner()) + QStringLiteral(" throws first")
                                : name(bull_up.thrower()) + QStringLiteral(" to throw at the bull"));
    return line + QStringLiteral(": ") + parts.join(QStringLiteral(" \u2014 "));
}

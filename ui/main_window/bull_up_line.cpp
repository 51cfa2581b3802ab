/*
 * Builds the bull-up line from the BullUp state and the team names in the settings. From the
 * second round on, the heading names the tied throwers. Each dart of the round follows, written
 * with its thrower. Last comes the winner who throws first once the bull-up is settled, or else
 * the next thrower.
 */
#include "main_window/bull_up_line.h"

#include <QCoreApplication>

#include <QStringList>

#include "common/match_words.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(BullUpLine)
};
}  // namespace

QString bull_up_line_text(const quendel::BullUp& bull_up, const quendel::MatchSettings& settings) {
    const auto name = [&](int team) { return QString::fromStdString(settings.name_of(team)); };
    QString line = Tr::tr("Bull-up");
    if (bull_up.round() > 1) {
        QStringList tied;
        for (int team : bull_up.throwers()) tied << name(team);
        line += Tr::tr(" again, ") + tied.join(Tr::tr(" and "));
    }
    QStringList thrown;
    // The i-th dart is written with the i-th of the round's throwers, so the two lists are read in
    // step.
    for (std::size_t i = 0; i < bull_up.darts().size(); ++i) {
        thrown << name(bull_up.throwers()[i]) + ' ' + MatchWords::dart_short(bull_up.darts()[i]);
    }
    QStringList parts;
    if (!thrown.isEmpty()) parts << thrown.join(QStringLiteral(", "));
    parts << (bull_up.settled() ? name(bull_up.winner()) + Tr::tr(" throws first")
                                : name(bull_up.thrower()) + Tr::tr(" to throw at the bull"));
    return line + QStringLiteral(": ") + parts.join(QStringLiteral(" \u2014 "));
}

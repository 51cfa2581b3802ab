/*
 * Asks in up to two stages how a winning visit total was thrown: how many darts, then, if the
 * check asks, how many were at a double. answer() records each reply into the visit total and
 * advances the stage, and prompt() words the current choices. The file also words a refused
 * total's reason and the hint for an unreadable total.
 */
#include "main_window/finish_question.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(FinishQuestion)
};

// "3", "2 or 3", "1, 2 or 3".
QString choices(int lowest, int highest) {
    QString text = QString::number(lowest);
    for (int n = lowest + 1; n <= highest; ++n) text += (n == highest ? Tr::tr(" or ") : QStringLiteral(", ")) + QString::number(n);
    return text;
}

}  // namespace

FinishQuestion::FinishQuestion(int points, const quendel::TotalCheck& check)
    : check_(check), total_{points, quendel::kDartsPerVisit, 0} {}

// The darts stage allows fewest_darts up to three; the double stage allows 1 up to the darts just
// answered, so an answer of 2 darts offers "1 or 2".
int FinishQuestion::lowest() const { return stage_ == Stage::Darts ? check_.fewest_darts : 1; }
int FinishQuestion::highest() const { return stage_ == Stage::Darts ? quendel::kDartsPerVisit : total_.darts; }

QString FinishQuestion::prompt() const {
    const QString what = stage_ == Stage::Darts ? Tr::tr("how many darts") : Tr::tr("how many at a double");
    return Tr::tr("Checkout %1: %2? %3   (Esc corrects)").arg(total_.points).arg(what, choices(lowest(), highest()));
}

bool FinishQuestion::answer(int digit) {
    // A digit out of range, or any answer once answered, is refused and leaves the stage as it
    // was, so the caller can beep and keep asking.
    if (answered() || digit < lowest() || digit > highest()) return false;
    if (stage_ == Stage::Darts) {
        total_.darts = digit;
        stage_ = check_.asks_at_double ? Stage::AtDouble : Stage::Answered;
    } else {
        total_.at_double = digit;
        stage_ = Stage::Answered;
    }
    return true;
}

QString total_refusal(quendel::TotalVerdict verdict, int points) {
    using quendel::TotalVerdict;
    switch (verdict) {
        case TotalVerdict::AboveMost: return Tr::tr("No visit scores more than 180");
        case TotalVerdict::Impossible: return Tr::tr("No three darts score %1").arg(points);
        case TotalVerdict::NotOpening: return Tr::tr("No three darts that open the scoring make %1").arg(points);
        case TotalVerdict::VisitBegun: return Tr::tr("This visit has darts entered: enter the rest dart by dart");
        case TotalVerdict::NotCountdown: return Tr::tr("Cricket takes darts, not visit totals");
        case TotalVerdict::NoGame:
        case TotalVerdict::Scores:
        case TotalVerdict::Busts:
        case TotalVerdict::Finishes: break;
    }
    return {};
}

QString unreadable_total() { return Tr::tr("Type = and the visit's total, 0 to 180, then Enter"); }

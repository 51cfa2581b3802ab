/*
 * Turns match facts into the sentences the caller speaks. Every phrase goes through CallWords,
 * which looks it up in the "Calls" translation and falls back to the English source. visit_calls
 * chooses what a completed visit brings: the game shot alone for a winning visit, marks for
 * Cricket, or a total followed by the next team's requirement for 301/501. Any other game gets no
 * call.
 */
#include "calls/calls.h"

#include <QString>
#include <QTranslator>

#include "checkout.h"

namespace quendel {

namespace {

constexpr int kMaximum = 180;
constexpr int kDartsInVisit = 3;

}  // namespace

std::string CallWords::phrase(const char* source, const std::string& a1, const std::string& a2) const {
    // An empty translation, or having no translator at all, falls back to the English source text.
    QString text = translator_ ? translator_->translate("Calls", source) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(source);
    // %2 is checked first so that both arguments are filled in one arg call; a phrase with no
    // placeholders ignores its arguments.
    if (text.contains(QLatin1String("%2"))) return text.arg(QString::fromStdString(a1), QString::fromStdString(a2)).toStdString();
    if (text.contains(QLatin1String("%1"))) return text.arg(QString::fromStdString(a1)).toStdString();
    return text.toStdString();
}

std::string visit_total_call(const Visit& visit, const CallWords& words) {
    // A bust is called as no score, whatever its darts added up to.
    const int total = visit.bust ? 0 : visit.points();
    if (total <= 0) return words.phrase(QT_TRANSLATE_NOOP("Calls", "No score"));
    std::string call = capitalised(words.number(total));
    if (total == kMaximum) call += "!";
    return call;
}

std::string marks_call(const Visit& visit, const CallWords& words) {
    const int marks = visit.marks();
    // No marks gives empty text, so visit_calls adds nothing for the visit.
    if (marks <= 0) return {};
    if (marks == 1) return words.phrase(QT_TRANSLATE_NOOP("Calls", "One mark"));
    return capitalised(words.phrase(QT_TRANSLATE_NOOP("Calls", "%1 marks"), words.number(marks)));
}

std::string requirement_call(const std::string& name, int score_left, OutRule out, const CallWords& words) {
    // A requirement is called only when way_out finds a finish within one three-dart visit under
    // the out rule.
    if (score_left <= 0 || way_out(score_left, kDartsInVisit, out).empty()) return {};
    return words.phrase(QT_TRANSLATE_NOOP("Calls", "%1, you require %2"), name, words.number(score_left));
}

std::string game_shot_call(const std::string& name, const LegEnd& leg, const CallWords& words) {
    std::string what;
    // The match outranks the set, and the set is named only when the match is played in sets;
    // otherwise the leg is named.
    if (leg.won_match) {
        what = words.phrase(QT_TRANSLATE_NOOP("Calls", "the match"));
    } else if (leg.sets_played && leg.won_set) {
        what = words.phrase(QT_TRANSLATE_NOOP("Calls", "the %1 set"), words.ordinal(leg.set_number));
    } else {
        what = words.phrase(QT_TRANSLATE_NOOP("Calls", "the %1 leg"), words.ordinal(leg.leg_number));
    }
    return words.phrase(QT_TRANSLATE_NOOP("Calls", "Game shot, and %1, %2"), what, name);
}

std::vector<std::string> visit_calls(const CompletedVisit& completed, const CallWords& words) {
    if (completed.visit.won_leg) return {game_shot_call(completed.name, completed.leg, words)};
    std::vector<std::string> calls;
    if (completed.game == GameType::Cricket) {
        if (std::string marks = marks_call(completed.visit, words); !marks.empty()) calls.push_back(std::move(marks));
        return calls;
    }
    // Only Cricket and the countdown games are called.
    if (!is_countdown_game(completed.game)) return calls;
    calls.push_back(visit_total_call(completed.visit, words));
    // `next` is empty at a leg's end, and then no requirement follows the total.
    if (completed.next) {
        std::string required = requirement_call(completed.next->name, completed.next->score, completed.out, words);
        if (!required.empty()) calls.push_back(std::move(required));
    }
    return calls;
}

std::string score_left_call(GameType game, OutRule out, const AtTheBoard& team, const CallWords& words) {
    if (game == GameType::Cricket) {
        if (team.score == 0) return words.phrase(QT_TRANSLATE_NOOP("Calls", "%1, no points"), team.name);
        if (team.score == 1) return words.phrase(QT_TRANSLATE_NOOP("Calls", "%1, one point"), team.name);
        return words.phrase(QT_TRANSLATE_NOOP("Calls", "%1, %2 points"), team.name, words.number(team.score));
    }
    if (!is_countdown_game(game)) return {};
    // When no finish is on, the plain score left is called instead.
    if (std::string required = requirement_call(team.name, team.score, out, words); !required.empty()) return required;
    return words.phrase(QT_TRANSLATE_NOOP("Calls", "%1, you have %2 left"), team.name, words.number(team.score));
}

std::string game_on_call(const std::string& name, const CallWords& words) {
    return words.phrase(QT_TRANSLATE_NOOP("Calls", "%1 to throw first. Game on!"), name);
}

}  // namespace quendel

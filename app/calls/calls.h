#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "calls/number_words.h"
#include "game_type.h"
#include "match_record.h"
#include "match_rules.h"

class QTranslator;

namespace quendel {

// The words a darts caller says, built from plain facts of the match so that every call is
// tested as text. Each call is one sentence to speak on its own; an empty text means nothing
// is called.

// One language's caller: its numbers, and its phrases from that language's translation (the
// caller may speak English while the windows do not, when the language has no voice).
class CallWords {
public:
    CallWords() = default;
    CallWords(CallLanguage language, const QTranslator* translator) : language_(language), translator_(translator) {}

    CallLanguage language() const { return language_; }
    std::string number(int n) const { return number_words(n, language_); }
    std::string ordinal(int n) const { return ordinal_words(n, language_); }
    // The phrase (marked with QT_TRANSLATE_NOOP("Calls", ...)) in this language, its %1, %2
    // filled in.
    std::string phrase(const char* source, const std::string& a1 = {}, const std::string& a2 = {}) const;

private:
    CallLanguage language_ = CallLanguage::English;
    const QTranslator* translator_ = nullptr;
};

// Where a leg's winning visit leaves the match.
struct LegEnd {
    int leg_number = 1;        // the leg won, counted within its set
    int set_number = 1;        // the set it belongs to
    bool sets_played = false;  // the match is played in sets (first to more than one set)
    bool won_set = false;      // the leg also won its set
    bool won_match = false;    // the leg also won the match
};

// A team as it comes to the board.
struct AtTheBoard {
    std::string name;
    int score = 0;  // 301/501: the score left; Cricket: the team's points
};

// A visit that has just been completed, and what follows it.
struct CompletedVisit {
    GameType game = GameType::Game501;
    OutRule out = OutRule::Straight;
    Visit visit;
    std::string name;                 // the team that threw it
    LegEnd leg;                       // read when the visit won the leg
    std::optional<AtTheBoard> next;   // the team that throws next, while the leg goes on
};

// 301/501: the visit's total: "Twenty-six", "One hundred", "One hundred and eighty!";
// "No score" for a visit of 0 and for a bust.
std::string visit_total_call(const Visit& visit, const CallWords& words = {});

// Cricket: the marks that counted, "One mark", "Five marks"; empty when there are none.
std::string marks_call(const Visit& visit, const CallWords& words = {});

// 301/501: "Anna, you require thirty-two" when the score can be finished in one visit under
// the out rule; empty otherwise (double out: none for 169 or 159).
std::string requirement_call(const std::string& name, int score_left, OutRule out, const CallWords& words = {});

// On a leg's winning dart: "Game shot, and the first leg, Anna"; "and the third set" when the
// leg also wins a set; "and the match" when it wins the match.
std::string game_shot_call(const std::string& name, const LegEnd& leg, const CallWords& words = {});

// The calls after a completed visit, in the order they are spoken: the winning visit brings the
// game shot alone (a caller does not count the finish); any other visit its total (301/501) or
// marks (Cricket), then for 301/501 what the next team requires when it has a finish.
std::vector<std::string> visit_calls(const CompletedVisit& completed, const CallWords& words = {});

// On request, the score of the team at the board: 301/501 "Anna, you require thirty-two"
// when a finish is on, otherwise "Anna, you have one hundred and sixty-nine left";
// Cricket "Anna, forty points" ("Anna, no points").
std::string score_left_call(GameType game, OutRule out, const AtTheBoard& team, const CallWords& words = {});

// At the start of a leg: "Anna to throw first. Game on!"
std::string game_on_call(const std::string& name, const CallWords& words = {});

}  // namespace quendel

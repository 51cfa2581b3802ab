/*
 * Checks the functions that turn play into the caller's words, with no program or speaker
 * involved: number and ordinal words in English, German and Dutch, the call for a visit's total,
 * the requirement call under each out rule, the game-shot call for a leg, a set or the match, the
 * score-left call and the game-on call. Visits are built by hand, through one helper for countdown
 * games and one for Cricket marks, and passed to visit_calls inside a CompletedVisit that names
 * the thrower, the game, the out rule, how the leg ended and who is next at the board. The tests
 * fix the order of the calls. A winning visit is called by its game shot alone. Any other visit is
 * called by its total, followed by a requirement only when the next team has a finish.
 */
#include "calls/calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "calls/number_words.h"

namespace quendel {
namespace {

// A visit of 301/501 from the darts and what each took off.
Visit countdown_visit(std::vector<std::pair<Dart, int>> darts, bool bust = false, bool won_leg = false) {
    // Always team 1 starting from 501; each dart keeps the points passed in unless bust is set, in
    // which case every dart is recorded as scoring 0, and the third field, which cricket_visit
    // fills with marks, stays 0.
    Visit visit;
    visit.team = 1;
    visit.score_before = 501;
    for (const auto& [dart, scored] : darts) visit.darts.push_back({dart, bust ? 0 : scored, 0});
    visit.bust = bust;
    visit.won_leg = won_leg;
    return visit;
}

// Every dart is recorded as a treble twenty scoring no points, so the calls can depend on the
// marks alone.
Visit cricket_visit(std::vector<int> marks_per_dart, bool won_leg = false) {
    Visit visit;
    visit.team = 2;
    for (int marks : marks_per_dart) visit.darts.push_back({Dart::treble(20), 0, marks});
    visit.won_leg = won_leg;
    return visit;
}

TEST(NumberWords, SaysNumbersAsACallerDoes) {
    const std::vector<std::pair<int, std::string>> cases{
        {0, "zero"},
        {1, "one"},
        {13, "thirteen"},
        {20, "twenty"},
        {21, "twenty-one"},
        {26, "twenty-six"},
        {40, "forty"},
        {99, "ninety-nine"},
        {100, "one hundred"},
        {101, "one hundred and one"},
        {110, "one hundred and ten"},
        {140, "one hundred and forty"},
        {171, "one hundred and seventy-one"},
        {180, "one hundred and eighty"},
        {301, "three hundred and one"},
        {420, "four hundred and twenty"},
        {500, "five hundred"},
        {501, "five hundred and one"},
    };
    // Streaming n into each expectation puts the failing number into the failure message.
    for (const auto& [n, words] : cases) EXPECT_EQ(number_words(n), words) << n;
}

TEST(NumberWords, EveryScoreUpTo501HasWordsOfItsOwn) {
    std::vector<std::string> seen;
    // Every score from 0 to 501 must be spelled out without a figure, and no nonzero number may
    // contain the word zero, so 100 cannot come out as one hundred and zero.
    for (int n = 0; n <= 501; ++n) {
        const std::string words = number_words(n);
        EXPECT_EQ(words.find_first_of("0123456789"), std::string::npos) << n;
        if (n > 0) {
            EXPECT_EQ(words.find("zero"), std::string::npos) << n;
        }
        seen.push_back(words);
    }
    // Sorting brings equal strings together, so adjacent_find finding no matching neighbours
    // proves that all 502 phrasings differ.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(NumberWords, Ordinals) {
    const std::vector<std::string> first_to_21{
        "first",      "second",     "third",       "fourth",     "fifth",      "sixth",     "seventh",
        "eighth",     "ninth",      "tenth",       "eleventh",   "twelfth",    "thirteenth", "fourteenth",
        "fifteenth",  "sixteenth",  "seventeenth", "eighteenth", "nineteenth", "twentieth", "twenty-first"};
    // The table is zero-based, so n is looked up at n − 1; 22, 30, 100 and 103 then check the
    // tens, the hundred and the "and" that follows it.
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(ordinal_words(n), first_to_21[n - 1]) << n;
    EXPECT_EQ(ordinal_words(22), "twenty-second");
    EXPECT_EQ(ordinal_words(30), "thirtieth");
    EXPECT_EQ(ordinal_words(100), "one hundredth");
    EXPECT_EQ(ordinal_words(103), "one hundred and third");
}

TEST(VisitCalls, TotalsFromNothingToTheMaximum) {
    const std::vector<std::pair<int, std::string>> cases{
        {0, "No score"},
        {1, "One"},
        {26, "Twenty-six"},
        {45, "Forty-five"},
        {60, "Sixty"},
        {100, "One hundred"},
        {140, "One hundred and forty"},
        {171, "One hundred and seventy-one"},
        {180, "One hundred and eighty!"},
    };
    for (const auto& [total, call] : cases) {
        // A single miss recorded as scoring the whole total shows that the call reads the points
        // recorded for each dart, not the dart itself.
        EXPECT_EQ(visit_total_call(countdown_visit({{Dart::miss(), total}})), call) << total;
    }
    // Every total a visit can make has a call of its own, with a capital and no figures; only the
    // maximum is called with a cheer.
    for (int total = 1; total <= 180; ++total) {
        const std::string call = visit_total_call(countdown_visit({{Dart::miss(), total}}));
        EXPECT_EQ(call, capitalised(number_words(total)) + (total == 180 ? "!" : "")) << total;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(call[0]))) << total;
    }
}

TEST(VisitCalls, TotalCountsTheDartsOfTheVisit) {
    // 20 + 5 + 1 = 26: the call adds the points of every dart in the visit.
    EXPECT_EQ(visit_total_call(countdown_visit({{Dart::single(20), 20}, {Dart::single(5), 5}, {Dart::single(1), 1}})),
              "Twenty-six");
    EXPECT_EQ(visit_total_call(countdown_visit({{Dart::treble(20), 60}, {Dart::treble(20), 60}, {Dart::treble(20), 60}})),
              "One hundred and eighty!");
    EXPECT_EQ(visit_total_call(countdown_visit({{Dart::miss(), 0}, {Dart::miss(), 0}, {Dart::miss(), 0}})), "No score");
    EXPECT_EQ(visit_total_call(countdown_visit({})), "No score");  // passed on without a dart
}

TEST(VisitCalls, ABustIsNoScore) {
    // The darts of a busted visit count nothing, and even a record that kept their points is no score.
    EXPECT_EQ(visit_total_call(countdown_visit({{Dart::treble(20), 60}, {Dart::treble(20), 60}}, true)), "No score");
    // kept is built without the bust flag, so its dart keeps 57 points; setting bust afterwards
    // must still give No score, so the flag alone decides.
    Visit kept = countdown_visit({{Dart::treble(19), 57}});
    kept.bust = true;
    EXPECT_EQ(visit_total_call(kept), "No score");
}

TEST(VisitCalls, RequiredOnlyWhereAFinishExistsUnderTheOutRule) {
    struct Case {
        OutRule out;
        int score;
        bool required;
    };
    // The table sets where a finish exists: in double out, 170 is the highest, 169, 168 and 159
    // have none, and 1 cannot end on a double; straight out allows 180 but not 179 or 169; master
    // out allows 3 but not 1; 0 and scores above the highest finish require nothing.
    const std::vector<Case> cases{
        {OutRule::Double, 170, true},   {OutRule::Double, 169, false}, {OutRule::Double, 168, false},
        {OutRule::Double, 167, true},   {OutRule::Double, 159, false}, {OutRule::Double, 160, true},
        {OutRule::Double, 32, true},    {OutRule::Double, 2, true},    {OutRule::Double, 1, false},
        {OutRule::Double, 171, false},  {OutRule::Double, 0, false},
        {OutRule::Straight, 180, true}, {OutRule::Straight, 179, false}, {OutRule::Straight, 169, false}, {OutRule::Straight, 168, true},
        {OutRule::Straight, 159, true}, {OutRule::Straight, 1, true},    {OutRule::Straight, 181, false},
        {OutRule::Master, 180, true},   {OutRule::Master, 3, true},      {OutRule::Master, 1, false},
        {OutRule::Master, 301, false},
    };
    for (const Case& c : cases) {
        const std::string call = requirement_call("Anna", c.score, c.out);
        if (c.required) {
            EXPECT_EQ(call, "Anna, you require " + number_words(c.score)) << c.score;
        } else {
            // Without a finish the call is an empty string; the visit tests below expect no
            // requirement at all in that case.
            EXPECT_EQ(call, "") << c.score;
        }
    }
    EXPECT_EQ(requirement_call("Anna", 32, OutRule::Double), "Anna, you require thirty-two");
}

TEST(VisitCalls, GameShotNamesTheLegTheSetOrTheMatch) {
    struct Case {
        LegEnd leg;
        std::string call;
    };
    // Each LegEnd is read by position, as the expected calls show: the leg number, the set number,
    // then flags for play in sets, for winning the set and for winning the match; the match
    // outranks the set, and the set outranks the leg.
    const std::vector<Case> cases{
        {{1, 1, false, false, false}, "Game shot, and the first leg, Anna"},
        {{3, 1, false, false, false}, "Game shot, and the third leg, Anna"},
        {{11, 1, false, false, false}, "Game shot, and the eleventh leg, Anna"},
        {{1, 1, false, false, true}, "Game shot, and the match, Anna"},
        {{4, 1, false, false, true}, "Game shot, and the match, Anna"},
        // In sets: the leg within its set, then the set it wins, then the match.
        {{2, 3, true, false, false}, "Game shot, and the second leg, Anna"},
        {{3, 2, true, true, false}, "Game shot, and the second set, Anna"},
        {{3, 5, true, true, true}, "Game shot, and the match, Anna"},
    };
    for (const Case& c : cases) EXPECT_EQ(game_shot_call("Anna", c.leg), c.call);
}

TEST(VisitCalls, AfterAVisitTheTotalThenWhatTheNextTeamRequires) {
    CompletedVisit completed;
    completed.game = GameType::Game501;
    completed.out = OutRule::Double;
    completed.name = "Bert";
    // 60 + 20 + 5 = 85 is called first, then the requirement of Anna, who is next at the board on
    // 32.
    completed.visit = countdown_visit({{Dart::treble(20), 60}, {Dart::single(20), 20}, {Dart::single(5), 5}});
    completed.next = AtTheBoard{"Anna", 32};
    EXPECT_EQ(visit_calls(completed), (std::vector<std::string>{"Eighty-five", "Anna, you require thirty-two"}));

    completed.next = AtTheBoard{"Anna", 168};  // no finish in double out
    EXPECT_EQ(visit_calls(completed), (std::vector<std::string>{"Eighty-five"}));
    completed.out = OutRule::Straight;  // but there is one in straight out
    EXPECT_EQ(visit_calls(completed), (std::vector<std::string>{"Eighty-five", "Anna, you require one hundred and sixty-eight"}));

    // A bust is called as No score, yet the next team's requirement still follows it.
    completed.visit = countdown_visit({{Dart::treble(20), 60}, {Dart::treble(20), 60}}, true);
    EXPECT_EQ(visit_calls(completed), (std::vector<std::string>{"No score", "Anna, you require one hundred and sixty-eight"}));

    completed.next.reset();  // nobody follows: nothing is required
    EXPECT_EQ(visit_calls(completed), (std::vector<std::string>{"No score"}));
}

TEST(VisitCalls, TheWinningVisitIsCalledByTheGameShotAlone) {
    CompletedVisit completed;
    completed.game = GameType::Game301;
    completed.out = OutRule::Double;
    completed.name = "Anna";
    // 16 + 16 = 32 wins the leg, and the game shot is the only call: no total, and nothing about
    // Bert's 40.
    completed.visit = countdown_visit({{Dart::single(16), 16}, {Dart::doubled(8), 16}}, false, true);
    completed.leg = {2, 1, false, false, false};
    completed.next = AtTheBoard{"Bert", 40};
    EXPECT_EQ(visit_calls(completed), (std::vector<std::string>{"Game shot, and the second leg, Anna"}));
    completed.leg.won_match = true;
    EXPECT_EQ(visit_calls(completed), (std::vector<std::string>{"Game shot, and the match, Anna"}));
}

TEST(VisitCalls, CricketCallsTheMarksAndTheWinner) {
    // Marks are summed over the visit, so 3 + 2 = 5; one mark is called in the singular, and a
    // visit with no marks or no darts calls nothing.
    const std::vector<std::pair<std::vector<int>, std::vector<std::string>>> cases{
        {{0, 0, 0}, {}},
        {{}, {}},
        {{1, 0, 0}, {"One mark"}},
        {{2, 0, 0}, {"Two marks"}},
        {{3, 2, 0}, {"Five marks"}},
        {{3, 3, 3}, {"Nine marks"}},
    };
    CompletedVisit completed;
    completed.game = GameType::Cricket;
    completed.name = "Team 2";
    completed.next = AtTheBoard{"Team 1", 40};  // nothing is required in Cricket
    for (const auto& [marks, calls] : cases) {
        completed.visit = cricket_visit(marks);
        EXPECT_EQ(visit_calls(completed), calls);
    }
    // A winning Cricket visit is also called by its game shot alone, here with the match flag set.
    completed.visit = cricket_visit({3, 1}, true);
    completed.leg = {1, 1, false, false, true};
    EXPECT_EQ(visit_calls(completed), (std::vector<std::string>{"Game shot, and the match, Team 2"}));
}

TEST(VisitCalls, ScoreLeftOnRequest) {
    // A score with a finish under the out rule is called as a requirement, and any other score as
    // what is left; Cricket calls points, with one point in the singular and zero as no points,
    // and GameType::None gives an empty call.
    EXPECT_EQ(score_left_call(GameType::Game501, OutRule::Double, {"Anna", 32}), "Anna, you require thirty-two");
    EXPECT_EQ(score_left_call(GameType::Game501, OutRule::Double, {"Anna", 169}),
              "Anna, you have one hundred and sixty-nine left");
    EXPECT_EQ(score_left_call(GameType::Game501, OutRule::Straight, {"Anna", 501}),
              "Anna, you have five hundred and one left");
    EXPECT_EQ(score_left_call(GameType::Game301, OutRule::Master, {"Bert", 3}), "Bert, you require three");
    EXPECT_EQ(score_left_call(GameType::Cricket, OutRule::Straight, {"Anna", 40}), "Anna, forty points");
    EXPECT_EQ(score_left_call(GameType::Cricket, OutRule::Straight, {"Anna", 1}), "Anna, one point");
    EXPECT_EQ(score_left_call(GameType::Cricket, OutRule::Straight, {"Anna", 0}), "Anna, no points");
    EXPECT_EQ(score_left_call(GameType::None, OutRule::Straight, {"Anna", 0}), "");
}

TEST(VisitCalls, GameOn) { EXPECT_EQ(game_on_call("Anna"), "Anna to throw first. Game on!"); }

}  // namespace
}  // namespace quendel

namespace quendel {
namespace {

// Each number is checked in all three languages at once; German and Dutch write each number as one
// word, while English separates its words with spaces and hyphens.
TEST(NumberWords, AsACallerSaysThemInEachLanguage) {
    struct Case {
        int n;
        const char* english;
        const char* german;
        const char* dutch;
    };
    for (const Case& c : {
             Case{0, "zero", "null", "nul"},
             Case{1, "one", "eins", "één"},
             Case{7, "seven", "sieben", "zeven"},
             Case{13, "thirteen", "dreizehn", "dertien"},
             Case{21, "twenty-one", "einundzwanzig", "eenentwintig"},
             Case{22, "twenty-two", "zweiundzwanzig", "tweeëntwintig"},
             Case{23, "twenty-three", "dreiundzwanzig", "drieëntwintig"},
             Case{26, "twenty-six", "sechsundzwanzig", "zesentwintig"},
             Case{32, "thirty-two", "zweiunddreißig", "tweeëndertig"},
             Case{60, "sixty", "sechzig", "zestig"},
             Case{77, "seventy-seven", "siebenundsiebzig", "zevenenzeventig"},
             Case{100, "one hundred", "einhundert", "honderd"},
             Case{101, "one hundred and one", "einhunderteins", "honderdeen"},
             Case{121, "one hundred and twenty-one", "einhunderteinundzwanzig", "honderdeenentwintig"},
             Case{140, "one hundred and forty", "einhundertvierzig", "honderdveertig"},
             Case{170, "one hundred and seventy", "einhundertsiebzig", "honderdzeventig"},
             Case{180, "one hundred and eighty", "einhundertachtzig", "honderdtachtig"},
             Case{218, "two hundred and eighteen", "zweihundertachtzehn", "tweehonderdachttien"},
             Case{301, "three hundred and one", "dreihunderteins", "driehonderdeen"},
             Case{501, "five hundred and one", "fünfhunderteins", "vijfhonderdeen"},
         }) {
        EXPECT_EQ(number_words(c.n, CallLanguage::English), c.english) << c.n;
        EXPECT_EQ(number_words(c.n, CallLanguage::German), c.german) << c.n;
        EXPECT_EQ(number_words(c.n, CallLanguage::Dutch), c.dutch) << c.n;
    }
}

// Leg and set ordinals in German and Dutch, up to the compounds at 21 and 100.
TEST(NumberWords, OrdinalsOfLegsAndSetsInEachLanguage) {
    struct Case {
        int n;
        const char* german;
        const char* dutch;
    };
    for (const Case& c : {Case{1, "erste", "eerste"}, Case{2, "zweite", "tweede"}, Case{3, "dritte", "derde"},
                          Case{7, "siebte", "zevende"}, Case{8, "achte", "achtste"}, Case{11, "elfte", "elfde"},
                          Case{19, "neunzehnte", "negentiende"}, Case{20, "zwanzigste", "twintigste"},
                          Case{21, "einundzwanzigste", "eenentwintigste"}, Case{100, "einhundertste", "honderdste"}}) {
        EXPECT_EQ(ordinal_words(c.n, CallLanguage::German), c.german) << c.n;
        EXPECT_EQ(ordinal_words(c.n, CallLanguage::Dutch), c.dutch) << c.n;
    }
}

TEST(NumberWords, EveryScoreHasWordsOfItsOwnInEachLanguage) {
    // As in the English test, sorting followed by adjacent_find checks that the 502 phrasings in
    // each language all differ.
    for (CallLanguage language : {CallLanguage::German, CallLanguage::Dutch}) {
        std::vector<std::string> seen;
        for (int n = 0; n <= 501; ++n) {
            const std::string words = number_words(n, language);
            // The characters searched for include a space here, because in German and Dutch every
            // number is a single word.
            EXPECT_EQ(words.find_first_of("0123456789 "), std::string::npos) << n;
            seen.push_back(words);
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    }
}

// A visit entered as its total is called as its darts would be: its total, "No score" for a bust.
TEST(VisitTotalCall, ATotalIsCalledAsItsDartsWouldBe) {
    // A visit entered as a total carries by_total and a length of 3 but no darts, so its call must
    // come from total itself.
    Visit visit;
    visit.team = 1;
    visit.score_before = 501;
    visit.by_total = true;
    visit.length = 3;
    for (const auto& [total, call] : {std::pair{26, "Twenty-six"}, std::pair{100, "One hundred"},
                                      std::pair{180, "One hundred and eighty!"}, std::pair{0, "No score"}}) {
        visit.total = total;
        EXPECT_EQ(visit_total_call(visit), call);
    }
    // A total of 60 with bust set is still called No score, just as a bust visit of darts is.
    visit.total = 60;
    visit.bust = true;
    EXPECT_EQ(visit_total_call(visit), "No score");
    // The same visit without the bust is called Sixty and is followed by Ben's requirement of 32,
    // with the game and the out rule left as CompletedVisit sets them by default.
    CompletedVisit completed;
    completed.visit = visit;
    completed.visit.bust = false;
    completed.name = "Anna";
    completed.next = AtTheBoard{"Ben", 32};
    EXPECT_EQ(visit_calls(completed), (std::vector<std::string>{"Sixty", "Ben, you require thirty-two"}));
}

}  // namespace
}  // namespace quendel

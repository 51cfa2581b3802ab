// The caller through the real program with a recording speaker: what is called and in what
// order, cancel on undo, no dart waiting for the voice, the menu and its remembered setting.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTest>

#include <string>
#include <vector>

#include "languages.h"
#include "league_settings.h"
#include "program_with_caller.h"

namespace {

using quendel::Dart;
using Strings = std::vector<std::string>;

// Shorthand shared by the tests below: a treble twenty scores 60, so three of them make the 180
// maximum, and a miss scores nothing.
const Dart T20 = Dart::treble(20);
const Dart M = Dart::miss();

class CallerTest : public ProgramWithCaller {
protected:
    // Throws each dart through the session in order; a refused dart fails the test, but the ASSERT
    // returns only from this helper, so the rest of the calling test still runs.
    void throw_darts(const std::vector<Dart>& darts) {
        for (const Dart& dart : darts) ASSERT_TRUE(program->session().throw_dart(dart));
    }
};

TEST_F(CallerTest, CallsA501MatchAsACallerDoes) {
    turn_caller_on();
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    const Dart S1 = Dart::single(1);
    struct Step {
        std::vector<Dart> darts;
        Strings calls;
    };
    // Traced scores: in the first leg Anna goes 501 → 321 → 169, and her 180 from 169 busts; 89
    // then leaves her on 80, so Ben's next Three is followed by her requirement, which 60 + 20
    // finishes. In the second leg Anna goes 321 → 141, and 60 + 57 + 24 = 141 wins the match.
    const std::vector<Step> steps{
        // The first leg, Anna first.
        {{T20, T20, T20}, {"One hundred and eighty!"}},                   // Anna 321
        {{Dart::single(20), Dart::single(20), Dart::single(20)}, {"Sixty"}},  // Ben 441
        {{T20, T20, Dart::doubled(16)}, {"One hundred and fifty-two"}},    // Anna 169
        {{S1, S1, S1}, {"Three"}},                                         // no finish on 169 in double out
        {{T20, T20, T20}, {"No score"}},                                   // a bust: Anna still 169
        {{S1, S1, S1}, {"Three"}},
        {{T20, Dart::single(19), Dart::single(10)}, {"Eighty-nine"}},      // Anna 80
        {{S1, S1, S1}, {"Three", "Anna, you require eighty"}},
        {{T20, Dart::doubled(10)}, {"Game shot, and the first leg, Anna"}},
        // The second leg, Ben first.
        {{M, M, M}, {"No score"}},
        {{T20, T20, T20}, {"One hundred and eighty!"}},
        {{M, M, M}, {"No score"}},
        {{T20, T20, T20}, {"One hundred and eighty!"}},                   // Anna 141
        {{M, M, M}, {"No score", "Anna, you require one hundred and forty-one"}},
        {{T20, Dart::treble(19), Dart::doubled(12)}, {"Game shot, and the match, Anna"}},
    };
    Strings expected;
    // Each step must add exactly its own calls to what was said so far; finish_all then ends them
    // before the next visit, and at the end heard is expected to hold every call.
    for (const Step& step : steps) {
        throw_darts(step.darts);
        expected.insert(expected.end(), step.calls.begin(), step.calls.end());
        EXPECT_EQ(speaker.said(), expected);
        speaker.finish_all();
    }
    EXPECT_EQ(speaker.heard(), expected);
    ASSERT_TRUE(program->session().play()->won());
}

TEST_F(CallerTest, AChangeOfTurnCallsTheVisitSoFarAndWhatTheNextTeamRequires) {
    turn_caller_on();
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    throw_darts({T20});
    ASSERT_TRUE(program->session().change_player());
    // One treble twenty leaves Anna on 441, which has no finish, so only the visit so far is
    // called.
    EXPECT_EQ(speaker.said(), (Strings{"Sixty"}));
    speaker.clear_log();
    ASSERT_TRUE(program->session().change_player());  // Ben passes before a dart: Anna has no finish
    EXPECT_TRUE(speaker.said().empty());
}

TEST_F(CallerTest, UndoCancelsTheCallAndTheCorrectedVisitIsCalledAgain) {
    turn_caller_on();
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    speaker.clear_log();  // a new match stops what was still speaking
    throw_darts({T20, T20, T20});
    ASSERT_TRUE(speaker.speaking());
    ASSERT_TRUE(program->session().undo());
    EXPECT_EQ(speaker.log(), (Strings{"say: One hundred and eighty!", "cancel"}));
    EXPECT_FALSE(speaker.speaking());
    // The visit now reads 60 + 60 + 57 = 177 and is said as a fresh call; neither call was allowed
    // to finish, so heard stays empty.
    throw_darts({Dart::treble(19)});
    EXPECT_EQ(speaker.said(), (Strings{"One hundred and eighty!", "One hundred and seventy-seven"}));
    EXPECT_TRUE(speaker.heard().empty());
}

TEST_F(CallerTest, ADartTypedWhileACallSpeaksIsTakenAtOnce) {
    turn_caller_on();
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    throw_darts({T20, T20, T20});
    ASSERT_TRUE(speaker.speaking());
    QTest::keyClicks(&program->window(), "t20");
    QTest::keyClick(&program->window(), Qt::Key_Return);
    // score is indexed by team number, so score[2] is Ben: 501 − 60 = 441 shows that the typed
    // treble was taken while the 180 was still being said.
    EXPECT_EQ(program->session().state().score[2], 441);
    EXPECT_TRUE(speaker.speaking());  // the voice had not finished, and nobody waited for it
    throw_darts({T20, T20});
    EXPECT_EQ(speaker.said().back(), "One hundred and eighty!");
}

TEST_F(CallerTest, OffByDefaultAndOffSaysNothing) {
    EXPECT_FALSE(caller_item()->isChecked());
    EXPECT_FALSE(program->caller().on());
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    throw_darts({T20, T20, T20, M, M, M});
    // With the caller off, R says nothing, and the score-left action stays disabled.
    QTest::keyClick(&program->window(), Qt::Key_R);
    EXPECT_TRUE(speaker.log().empty());
    EXPECT_FALSE(program->caller_controls().score_left_action()->isEnabled());
}

TEST_F(CallerTest, TurningItOffStopsTheVoice) {
    turn_caller_on();
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    speaker.clear_log();  // a new match stops what was still speaking
    throw_darts({T20, T20, T20});
    // Triggering the checked item turns the caller off in the middle of a call: the 180 is
    // cancelled, and the no-score visit that follows is never said.
    caller_item()->trigger();
    EXPECT_FALSE(speaker.speaking());
    throw_darts({M, M, M});
    EXPECT_EQ(speaker.log(), (Strings{"say: One hundred and eighty!", "cancel"}));
}

TEST_F(CallerTest, TheSettingIsRememberedBetweenRuns) {
    turn_caller_on();
    // Reopening the program keeps the item's checked state, both after it was turned on and after
    // it was turned off.
    open_program();
    EXPECT_TRUE(caller_item()->isChecked());
    EXPECT_TRUE(program->caller().on());
    caller_item()->trigger();
    open_program();
    EXPECT_FALSE(caller_item()->isChecked());
}

TEST_F(CallerTest, RCallsTheScoreLeftOfTheTeamThrowing) {
    turn_caller_on();
    QTest::keyClick(&program->window(), Qt::Key_R);  // no game yet: nothing
    EXPECT_TRUE(speaker.log().empty());
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    throw_darts({T20, T20, T20, M, M, M, T20, T20, Dart::doubled(16)});  // Anna 169, Ben 501 at the board
    speaker.clear_log();
    QTest::keyClick(&program->window(), Qt::Key_R);
    // 501 has no finish, so Ben hears what he has left rather than a requirement.
    EXPECT_EQ(speaker.said(), (Strings{"Ben, you have five hundred and one left"}));
    throw_darts({M, M, M});
    speaker.clear_log();
    QTest::keyClick(&program->window(), Qt::Key_R);
    // After Ben's misses Anna is at the board again, and 169 has no double-out finish, so she too
    // hears what she has left.
    EXPECT_EQ(speaker.said(), (Strings{"Anna, you have one hundred and sixty-nine left"}));
    EXPECT_EQ(program->session().state().dart_no, 0);  // R typed nothing into the darts
}

TEST_F(CallerTest, WithoutSoundTheItemSaysWhyIsGreyedAndThePlaySilent) {
    turn_caller_on();
    speaker.make_unavailable("No sound output: connection refused");
    // The loss of sound output need not be noticed at once, so the test waits up to ten seconds
    // for the item to grey out before it checks the text and the caller's state.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !caller_item()->isEnabled(); }, 10000));
    EXPECT_EQ(caller_item()->text(), "&Caller (no sound output)");
    EXPECT_FALSE(caller_item()->isEnabled());
    EXPECT_FALSE(program->caller().on());
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    throw_darts({T20, T20, T20});
    EXPECT_TRUE(speaker.log().empty());
    // Play is unaffected: Anna's 180 still takes team 1 to 321, with nothing logged.
    EXPECT_EQ(program->session().state().score[1], 321);
}

}  // namespace

namespace {

// The caller in the windows' language: German words when there is a German voice, else English
// after saying so once.
class CallerInGerman : public CallerTest {
protected:
    // German is installed before the base SetUp, so whatever the base builds already sees it;
    // TearDown restores English only after the base has torn down.
    void SetUp() override {
        ASSERT_TRUE(languages::install("de"));
        CallerTest::SetUp();
    }
    void TearDown() override {
        CallerTest::TearDown();
        languages::install("en");
    }
};

TEST_F(CallerInGerman, WithAGermanVoiceItCallsInGerman) {
    // The voice is added before open_program, so the reopened program finds it and picks it for
    // German.
    speaker.add_voice({"gmw/de", "German"});
    open_program();
    turn_caller_on();
    EXPECT_EQ(speaker.voice(), "gmw/de");
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    throw_darts({T20, T20, T20});
    throw_darts({M, M, M});
    throw_darts({T20, T20, T20});
    // Anna goes 501 → 321 → 141; Ben's miss, 20 and 1 make 21, after which Anna's 141 is a finish
    // and her requirement is called in German.
    throw_darts({M, Dart::single(20), Dart::single(1)});
    EXPECT_EQ(speaker.said(), (Strings{"Einhundertachtzig!", "Keine Punkte", "Einhundertachtzig!", "Einundzwanzig",
                                       "Anna, du brauchst einhunderteinundvierzig"}));
}

TEST_F(CallerInGerman, WithoutAGermanVoiceItSaysSoOnceAndCallsInEnglish) {
    turn_caller_on();
    // With no German voice the speaker stays on English, and the notice is said once, before the
    // first call.
    EXPECT_EQ(speaker.voice(), "en");
    program->session().new_match(anna_v_ben(quendel::GameType::Game501));
    throw_darts({T20, T20, T20});
    throw_darts({M, M, M});
    EXPECT_EQ(speaker.said(), (Strings{"There is no German voice; the caller speaks English.", "One hundred and eighty!",
                                       "No score"}));
}

}  // namespace

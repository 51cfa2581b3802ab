// A message is only a message: when it appears, the action it tells of is finished — on the
// disk, in the caller's mouth — and a dart typed while it is up is taken once it is closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "league_settings.h"
#include "match/saved_match.h"
#include "program_with_caller.h"

namespace {

using quendel::Dart;

const Dart T20 = Dart::treble(20);
const Dart M = Dart::miss();

struct MessageCase {
    const char* what;
    int legs_to_win_set;
    int sets_to_win_match;
    std::vector<Dart> darts;  // 301, double out, Anna first
    const char* message;
    const char* call_begins;     // what the caller has said of the last dart
    bool typed_dart_is_taken;    // Ben's T20 typed while the message is up
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.what; }

// Anna 121, Ben nothing, then Anna 61 with a dart in hand: leaving 1 busts, 61 goes out.
const std::vector<Dart> kToBust{T20, T20, T20, M, M, M, T20, T20};
const std::vector<Dart> kToWin{T20, T20, T20, M, M, M, T20, Dart::single(11), Dart::double_bull()};

class MessageIsUp : public ProgramWithCaller, public ::testing::WithParamInterface<MessageCase> {
protected:
    void SetUp() override {
        ProgramWithCaller::SetUp();
        turn_caller_on();
    }
    void TearDown() override {
        while (notifier.close_message()) {
        }
        ProgramWithCaller::TearDown();
    }

    // The match as the file on the disk holds it this very moment.
    std::optional<quendel::SavedMatch> on_disk() const {
        QFile file(saved_game_path());
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return quendel::read_saved_match(file.readAll().toStdString());
    }
    void start(const MessageCase& c) {
        quendel::MatchSettings settings = anna_v_ben(quendel::GameType::Game301);
        settings.legs_to_win_set = c.legs_to_win_set;
        settings.sets_to_win_match = c.sets_to_win_match;
        program->window().start_match(settings);
    }
    const quendel::MatchPlay& play() const { return *program->session().play(); }
    QLineEdit* line() const { return program->window().findChild<QLineEdit*>("dart_entry"); }
    bool summary_shown() const {
        const QWidget* summary = program->window().findChild<QWidget*>("MatchSummary");
        return summary && summary->isVisible();
    }
};

TEST_P(MessageIsUp, TheActionIsFinishedBeforeItAndADartTypedMeanwhileIsTakenAfterIt) {
    const MessageCase& c = GetParam();
    start(c);
    notifier.hold_messages = true;
    for (const Dart& dart : c.darts) ASSERT_TRUE(program->session().throw_dart(dart)) << dart.name();

    ASSERT_TRUE(notifier.message_up());
    EXPECT_EQ(notifier.messages.back(), c.message);
    // Looked at before the event loop has run once: nothing is left to do after the box appears.
    const std::optional<quendel::SavedMatch> saved = on_disk();
    ASSERT_TRUE(saved.has_value()) << "the saved game holds the match when the message appears";
    EXPECT_EQ(saved->match.done_count(), play().done_count());
    EXPECT_EQ(saved->match.legs_won(1), play().legs_won(1));
    EXPECT_EQ(saved->match.sets_won(1), play().sets_won(1));
    EXPECT_EQ(saved->match.leg(), play().leg());
    ASSERT_FALSE(speaker.said().empty());
    EXPECT_EQ(speaker.said().back().rfind(c.call_begins, 0), 0u) << speaker.said().back();
    EXPECT_FALSE(summary_shown()) << "the match's summary follows its message";

    const int ben_before = play().leg().score[2];
    const int beeps_before = notifier.beeps;
    QTest::keyClicks(&program->window(), "t20");
    QTest::keyClick(&program->window(), Qt::Key_Return);
    EXPECT_EQ(play().leg().score[2], ben_before) << "nothing is entered while the message is up";
    EXPECT_EQ(line()->text(), "T20") << "the dart waits in the line";

    ASSERT_TRUE(notifier.close_message());
    if (c.typed_dart_is_taken) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return play().leg().score[2] == 301 - 60; }, 10000));
        EXPECT_EQ(line()->text(), "");
    } else {
        // The match is over: its summary comes, and the dart is refused with a beep and kept in
        // the line, as ever.
        EXPECT_TRUE(summary_shown());
        EXPECT_TRUE(QTest::qWaitFor([&] { return notifier.beeps > beeps_before; }, 10000));
        EXPECT_EQ(line()->text(), "T20");
        EXPECT_EQ(play().leg().score[2], ben_before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, MessageIsUp,
    ::testing::Values(MessageCase{"bust", 2, 1, kToBust, "BUST!!!! \u2014 Anna", "No score", true},
                      MessageCase{"leg", 2, 1, kToWin, "Anna wins the leg, 1\u20130", "Game shot, and the first leg, Anna",
                                  true},
                      MessageCase{"set", 1, 2, kToWin, "Anna wins the set, 1\u20130", "Game shot", true},
                      MessageCase{"match", 1, 1, kToWin, "Anna wins the game", "Game shot, and the match, Anna", false}),
    [](const auto& info) { return std::string(info.param.what); });

// The quit question is asked with the game already on the disk: ending the program while it is
// up loses nothing.
TEST_F(MessageIsUp, TheQuitQuestionFindsTheLastDartOnTheDisk) {
    start(MessageCase{"", 2, 1, {}, "", "", true});
    ASSERT_TRUE(program->session().throw_dart(T20));
    notifier.answer = false;
    program->window().findChild<QAction*>("quit")->trigger();
    ASSERT_EQ(notifier.questions.size(), 1u);
    const std::optional<quendel::SavedMatch> saved = on_disk();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->match.done_count(), 1u);
    EXPECT_EQ(saved->match.leg().score[1], 241);
    EXPECT_TRUE(program->window().isVisible()) << "Cancel keeps the program going";
}

}  // namespace

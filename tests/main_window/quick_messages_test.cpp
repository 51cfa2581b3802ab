// View > Quick Messages: a bust, a leg or a set won and the next player go by over the board as a
// banner that takes no key and no click and holds no dart; the match won still asks for its OK.
// Off by default, so the default game keeps its boxes.
#include <QAction>
#include <QLabel>

#include "league_settings.h"
#include "window_fixture.h"

namespace {

using quendel::Dart;

class QuickMessages : public WindowTest {
protected:
    QAction* item() const { return window->findChild<QAction*>("quick_messages"); }
    QLabel* banner() const { return window->findChild<QLabel*>("quick_message"); }
    MatchSession& session() { return program->session(); }
    void throw_darts(std::initializer_list<Dart> darts) {
        for (const Dart& dart : darts) ASSERT_TRUE(session().throw_dart(dart)) << dart.name();
    }
    // 301, double out, Anna against Ben, first to `legs` legs.
    void start_league_match(int legs) {
        quendel::MatchSettings settings = anna_v_ben(quendel::GameType::Game301);
        settings.legs_to_win_set = legs;
        window->start_match(settings);
    }
    // Anna on 60 at the start of her visit, Ben on 301.
    void anna_on_60() {
        const Dart T20 = Dart::treble(20), M = Dart::miss();
        throw_darts({T20, T20, T20, M, M, M, T20, Dart::single(1), M, M, M, M});
    }
};

TEST_F(QuickMessages, AreOffByDefaultAndTheBustAsksAsEver) {
    ASSERT_NE(item(), nullptr);
    EXPECT_TRUE(item()->isCheckable());
    EXPECT_FALSE(item()->isChecked());
    start_league_match(2);
    anna_on_60();
    const std::size_t before = notifier.messages.size();
    throw_darts({Dart::treble(20)});  // 0 with a treble: a bust under double out
    ASSERT_EQ(notifier.messages.size(), before + 1);
    EXPECT_EQ(notifier.messages.back().rfind("BUST!!!!", 0), 0u);
    EXPECT_FALSE(banner()->isVisible());
}

// The bust and the leg go by as banners; a dart typed under the banner counts at once; the
// banner leaves by itself; the match won still asks.
TEST_F(QuickMessages, ABustAndALegGoByOverTheBoardAndTheMatchStillAsks) {
    item()->trigger();
    start_league_match(2);
    anna_on_60();
    const std::size_t boxes = notifier.messages.size();
    throw_darts({Dart::treble(20)});
    EXPECT_EQ(notifier.messages.size(), boxes) << "no box for the bust";
    ASSERT_TRUE(banner()->isVisible());
    EXPECT_EQ(banner()->text().toStdString().rfind("BUST!!!!", 0), 0u) << banner()->text().toStdString();
    EXPECT_TRUE(banner()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(banner()->focusPolicy(), Qt::NoFocus);

    EXPECT_TRUE(QTest::qWaitFor([&] { return banner()->text().contains("Ben is next"); }, 10000))
        << "the next player joins the bust's line: " << banner()->text().toStdString();
    EXPECT_TRUE(banner()->text().startsWith("BUST!!!!"));
    type("t20");
    EXPECT_EQ(state().score[2], 241) << "Ben's dart typed under the banner counts at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !banner()->isVisible(); }, 10000)) << "it goes by itself";

    // Ben misses out his visit; Anna (60) goes out: S10, double bull.
    throw_darts({Dart::miss(), Dart::miss(), Dart::single(10), Dart::double_bull()});
    EXPECT_EQ(notifier.messages.size(), boxes) << "no box for the leg";
    ASSERT_TRUE(banner()->isVisible());
    EXPECT_EQ(banner()->text().toStdString(), "Anna wins the leg, 1\u20130");
    EXPECT_EQ(session().play()->leg_number(), 2);

    // The second leg, Ben first: he misses, Anna throws it out the same way.
    const Dart T20 = Dart::treble(20), M = Dart::miss();
    throw_darts({M, M, M, T20, T20, T20, M, M, M, T20, Dart::single(11), Dart::double_bull()});
    ASSERT_TRUE(session().play()->won());
    ASSERT_EQ(notifier.messages.size(), boxes + 1) << "the match won still asks";
    EXPECT_EQ(notifier.messages.back(), "Anna wins the match, 2\u20130");
}

TEST_F(QuickMessages, TheNextPlayerIsABannerNotTheWindowAndTheSettingIsKept) {
    item()->trigger();
    start_league_match(1);
    throw_darts({Dart::single(1), Dart::single(1), Dart::single(1)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return banner()->isVisible(); }, 10000));
    EXPECT_EQ(banner()->text().toStdString(), "Please Remove Your Darts \u2014 Ben is next");
    EXPECT_FALSE(dialogs().player_change_dialog() && dialogs().player_change_dialog()->isVisible());
    EXPECT_FALSE(window->players_pull_darts()) << "nobody waits for the banner";

    open_program();
    EXPECT_TRUE(item()->isChecked()) << "remembered between runs";
    item()->trigger();
    open_program();
    EXPECT_FALSE(item()->isChecked());
}

// A dart refused while the computer throws says why.
TEST_F(QuickMessages, ADartWhileTheComputerThrowsSaysWhy) {
    quendel::MatchSettings settings = anna_v_ben(quendel::GameType::Game501);
    settings.names[1] = quendel::default_computer_name(5);
    settings.computer_levels = {quendel::kPerson, 5, quendel::kPerson, quendel::kPerson};
    settings.computer_seed = 7;
    window->start_match(settings);
    throw_darts({Dart::miss(), Dart::miss(), Dart::miss()});
    ASSERT_TRUE(session().computer_to_throw());
    QTest::keyClicks(window, "t20");
    key(Qt::Key_Return);
    ASSERT_TRUE(banner()->isVisible());
    EXPECT_EQ(banner()->text(), "The computer is throwing");
    EXPECT_EQ(state().score[1], 501);
}

}  // namespace

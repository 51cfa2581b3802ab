// A league match through the real widgets: first to 2 legs of 301, double out, two named players,
// darts typed on the keyboard; the messages, the starter of each leg and the legs on both
// scoreboards. And the room window's way out under double out.
#include <QLineEdit>

#include "main_window/match_line.h"
#include "match_session.h"
#include "scoreboard_window/fit_label.h"
#include "scoreboard_window/scoreboard_content.h"
#include "scoreboard_window/scoreboard_window.h"
#include "window_fixture.h"

namespace {

using quendel::Dart;

class LeagueMatch : public WindowTest {
protected:
    std::string room(const QString& name) const {
        auto* label = program->scoreboard().window()->findChild<FitLabel*>(name);
        EXPECT_NE(label, nullptr) << name.toStdString();
        return label ? label->text().toStdString() : std::string();
    }
    std::string main_line() const { return control<QLabel>("match_line")->text().toStdString(); }
};

TEST_F(LeagueMatch, FirstToTwoLegsDoubleOutIsPlayedToTheEndByTypedDarts) {
    click_about_ok();
    program->session().new_match(anna_v_ben(quendel::GameType::Game301));
    key(Qt::Key_Escape);  // the setup panels give way to the match
    ASSERT_FALSE(control("input_val")->isVisible());
    program->scoreboard().open();
    activate();
    EXPECT_TRUE(control("match_line")->isVisible());
    EXPECT_EQ(main_line(), "Leg 1 \u2014 Legs: Anna 0, Ben 0 \u2014 Anna threw first");
    EXPECT_EQ(room("standing_1"), "Legs 0  \u25b6");
    EXPECT_EQ(room("standing_2"), "Legs 0");

    // Leg 1, Anna first: 180, Ben misses, then 61 - 11 leaves 50, and the double bull finishes.
    visit({"t20", "t20", "t20"});
    visit({"0", "0", "0"});
    visit({"t20", "11"});
    EXPECT_EQ(room("way_out_1"), "DBull");
    type("50");
    EXPECT_EQ(notifier.messages, std::vector<std::string>{"Anna wins the leg, 1\u20130"});

    // Leg 2 begins with Ben to throw first, on both scoreboards.
    EXPECT_EQ(state().cur_team, 2);
    EXPECT_EQ(state().score[1], 301);
    EXPECT_EQ(state().round_no, 1);
    EXPECT_EQ(main_line(), "Leg 2 \u2014 Legs: Anna 1, Ben 0 \u2014 Ben threw first");
    EXPECT_EQ(room("standing_1"), "Legs 1");
    EXPECT_EQ(room("standing_2"), "Legs 0  \u25b6");
    EXPECT_EQ(room("status"), "Ben to throw");
    EXPECT_EQ(room("checkout_1"), "100.0%") << "one dart at a finish, and it won the leg";

    // Leaving 1 is a bust under double out: the turn passes at once.
    visit({"0", "0", "0"});
    visit({"t20", "t20", "t20"});
    visit({"0", "0", "0"});
    visit({"t20", "t20"});
    EXPECT_EQ(notifier.messages.back(), "BUST!!!! \u2014 Anna");
    EXPECT_EQ(state().score[1], 121);
    EXPECT_EQ(state().cur_team, 2);
    visit({"0", "0", "0"});
    visit({"t20", "t11", "d14"});
    EXPECT_EQ(notifier.messages.back(), "Anna wins the match, 2\u20130");
    EXPECT_EQ(notifier.messages.size(), 3u);

    const quendel::MatchPlay* match = program->session().play();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->won());
    EXPECT_EQ(match->winner(), 1);
    EXPECT_EQ(room("status"), "Anna wins!");
    EXPECT_EQ(room("standing_1"), "Legs 2");
    EXPECT_NE(main_line().find("Legs: Anna 2, Ben 0"), std::string::npos) << main_line();
    EXPECT_FALSE(program->session().offers(Dart::single(20)));

    // Taking back the winning dart brings the leg back, with the board offered again.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(match->won());
    EXPECT_EQ(state().score[1], 28);
    EXPECT_EQ(room("standing_1"), "Legs 1");
}

// The player-change window names a named team by its name.
TEST_F(LeagueMatch, ThePlayerChangeWindowNamesTheNextPlayer) {
    click_about_ok();
    program->session().new_match(anna_v_ben(quendel::GameType::Game301));
    key(Qt::Key_Escape);
    visit({"1", "1", "1"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs().player_change_dialog() != nullptr; }, 10000));
    EXPECT_EQ(dialogs().player_change_dialog()->findChild<QLabel*>("lblplay_no")->text(), "Ben is next");
}

// Four names of twenty letters in a match of sets: the scoreboard box, the status box and the
// match line show them whole or elided, each score on its name's line, nothing cut.
TEST_F(LeagueMatch, FourLongNamesFitTheMainWindow) {
    click_about_ok();
    quendel::MatchSettings settings = anna_v_ben(quendel::GameType::Game501);
    settings.teams = 4;
    settings.names = {"Maximilian Wolfgangs", "Gubomame Papefudings", "WWWWWWWWWWWWWWWWWWWW", "Bartholomew Montague"};
    settings.legs_to_win_set = 3;
    settings.sets_to_win_match = 2;
    program->session().new_match(settings);
    key(Qt::Key_Escape);
    visit({"t20", "t20", "t20"});

    for (const char* name : {"display", "team_no"}) {
        const PrintBox* printed = box(name);
        ASSERT_FALSE(printed->placed().empty()) << name;
        for (const PlacedText& item : printed->placed()) {
            EXPECT_TRUE(QRectF(printed->rect()).contains(item.rect)) << name << ": " << item.text.toStdString();
        }
    }
    EXPECT_EQ(printed_text(box("team_no")), "Gubomame Papefudings");
    const std::vector<PlacedText>& display = box("display")->placed();
    const auto baseline = [](const PlacedText& item) { return item.rect.top() + QFontMetricsF(item.font).ascent(); };
    for (size_t name = 2; name + 1 < display.size(); name += 2) {
        EXPECT_NEAR(baseline(display[name + 1]), baseline(display[name]), 1e-6) << display[name].text.toStdString();
    }

    const auto* line = control<QLabel>("match_line");
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width()) << main_line();
    EXPECT_TRUE(line->text().startsWith("Set 1, leg 1 \u2014 Sets: ")) << main_line();
    EXPECT_TRUE(line->text().endsWith(" threw first")) << main_line();
    EXPECT_EQ(line->toolTip(), match_line_text(program->session().play())) << "the whole line on a hover";

    const auto* turn = control<QLabel>("turn_darts");
    EXPECT_LE(turn->fontMetrics().horizontalAdvance(turn->text()), turn->contentsRect().width()) << turn->text().toStdString();
    EXPECT_TRUE(turn->text().startsWith("Maximilian")) << turn->text().toStdString();
    EXPECT_TRUE(turn->text().endsWith(":  T20  T20  T20   = 180")) << "the darts and the total stay whole";
}

// A quick game has no match line: the main window looks as it always has.
TEST_F(LeagueMatch, AQuickGameShowsNoLegs) {
    start("five_0_1", 2);
    type("t20");
    EXPECT_FALSE(control("match_line")->isVisible());
    EXPECT_EQ(match_line_text(program->session().play()), QString());
}

// The way out under double out follows the dart left in hand.
TEST(RoomWayOut, FollowsTheOutRule) {
    struct Case {
        const char* name;
        quendel::GameType game;
        std::vector<Dart> darts;  // Anna's darts; Ben passes after each of her turns
        const char* way_out;
    };
    const Case cases[] = {
        {"170", quendel::GameType::Game501,
         {Dart::treble(20), Dart::treble(20), Dart::treble(20), Dart::treble(20), Dart::treble(17), Dart::doubled(20)},
         "T20 T20 DBull"},
        {"169", quendel::GameType::Game501,
         {Dart::treble(20), Dart::treble(20), Dart::treble(20), Dart::treble(20), Dart::treble(17), Dart::doubled(20),
          Dart::single(1)},
         ""},
        {"50 with one dart", quendel::GameType::Game501,
         {Dart::treble(20), Dart::treble(20), Dart::treble(20), Dart::treble(20), Dart::treble(17), Dart::doubled(20),
          Dart::treble(20), Dart::treble(20)},
         "DBull"},
        {"3", quendel::GameType::Game301,
         {Dart::treble(20), Dart::treble(20), Dart::treble(20), Dart::treble(20), Dart::treble(18), Dart::single(4)},
         "1 D1"},
    };
    for (const Case& c : cases) {
        quendel::MatchSettings settings = anna_v_ben(quendel::GameType::Game301);
        settings.game = c.game;
        quendel::MatchPlay match(settings);
        for (const Dart& dart : c.darts) {
            ASSERT_TRUE(match.throw_dart(dart)) << c.name;
            if (match.leg().cur_team == 2) {
                ASSERT_TRUE(match.change_player()) << c.name;
            }
        }
        const ScoreboardContent content = scoreboard_content(&match);
        ASSERT_EQ(content.teams.size(), 2u);
        EXPECT_TRUE(content.checkout) << c.name;
        EXPECT_EQ(content.teams[0].way_out.toStdString(), c.way_out) << c.name;
    }
}

}  // namespace

// A match that begins with a bull-up, through the real widgets: no box to close, the bull-up told
// on the line under the board, its darts clicked or typed, a tie thrown again, and the nearest
// throwing first in the first leg.
#include <QLabel>

#include "match_session.h"
#include "window_fixture.h"

namespace {

class BullUpWindow : public WindowTest {
protected:
    QString line() const { return control<QLabel>("match_line")->text(); }
};

TEST_F(BullUpWindow, TheBullUpIsThrownOnTheBoardAndTheNearestThrowsFirst) {
    click_about_ok();
    quendel::MatchSettings settings = anna_v_ben(quendel::GameType::Game301);
    settings.first_throw = quendel::FirstThrow::BullUp;
    window->set_match_settings(settings);
    click("continue");
    EXPECT_FALSE(control("input_val")->isVisible()) << "the setup panels give way to the bull-up";
    EXPECT_FALSE(program->session().has_match());
    EXPECT_TRUE(control("match_line")->isVisible());
    EXPECT_EQ(line(), "Bull-up: Anna to throw at the bull");
    EXPECT_TRUE(control("bull")->isVisible());
    EXPECT_TRUE(control("dbl_bull")->isVisible());

    click("bull");
    EXPECT_EQ(line(), "Bull-up: Anna Bull \u2014 Ben to throw at the bull");
    type("25");
    EXPECT_EQ(line(), "Bull-up again, Anna and Ben: Anna to throw at the bull");
    key(Qt::Key_Z, Qt::ControlModifier);  // nothing to take back yet
    EXPECT_EQ(line(), "Bull-up again, Anna and Ben: Anna to throw at the bull");
    type("0");
    EXPECT_EQ(line(), "Bull-up again, Anna and Ben: Anna Miss \u2014 Ben to throw at the bull");
    click("dbl_bull");

    ASSERT_TRUE(program->session().has_match());
    EXPECT_EQ(program->session().play()->settings().first_starter, 2);
    EXPECT_EQ(state().cur_team, 2);
    EXPECT_EQ(state().score[2], 301) << "the bull-up's darts score nothing";
    EXPECT_EQ(line(), "Leg 1 \u2014 Legs: Anna 0, Ben 0 \u2014 Ben threw first");
    EXPECT_TRUE(notifier.messages.empty()) << "no box to close";
}

}  // namespace

// The window as it opens: controls, places, captions, fonts and what is on view.
#include <QAbstractButton>
#include <QLabel>

#include "window_fixture.h"

namespace {

// The layout's own figures, written out once more: they pin the window's layout table, which
// every other test and the window itself read.
struct Placement {
    // Object name of the control, as `control()` looks it up in the window.
    const char* name;
    int left, top, width, height;  // twips, in the control's container
    // Object name the control's parent widget must carry; the four figures before it count from
    // that parent's corner, not from the client area.
    const char* container;
};

// A hand-picked sample, nested up to two containers deep: `two_play_2` stands in `Players`, which
// stands in `display`, so its left of 2130 twips is measured from the edge of `Players`.
const Placement kPlacements[] = {
    {"display", 6360, 0, 3375, 8415, "client_area"},
    {"round_num", 0, 0, 1455, 375, "client_area"},
    {"team_no", 4800, 0, 1575, 375, "client_area"},
    {"dart_num", 0, 6000, 1575, 375, "client_area"},
    {"play_chg", 5040, 5880, 1335, 495, "client_area"},
    {"Label1", 1800, 6360, 2685, 285, "client_area"},
    {"input_val", 6360, 1560, 3135, 2655, "client_area"},
    {"Label2", 225, 210, 2655, 1575, "input_val"},
    {"cricket_choice", 480, 600, 1335, 255, "input_val"},
    {"five_0_1", 480, 1320, 975, 255, "input_val"},
    {"continue", 960, 1935, 1335, 495, "input_val"},
    {"resume_line", 6390, 5415, 3105, 675, "client_area"},
    {"Players", 0, 480, 3135, 1095, "display"},
    {"Players_Choice", 105, 105, 2895, 855, "Players"},
    {"two_play_2", 2130, 450, 465, 465, "Players"},
    {"twenty_0", 2985, 1230, 375, 255, "client_area"},
    {"ninteen_2", 2610, 4230, 165, 210, "client_area"},
    {"one_1", 3870, 765, 240, 255, "client_area"},
    {"bull", 2880, 2760, 615, 195, "client_area"},
    {"dbl_bull", 3120, 3120, 135, 135, "client_area"},
};

// Each sample entry is checked twice: its geometry after `twips_rect` converts the figures, and
// the object name of its parent. The ASSERT stops the test when a name is not found, before the
// null widget is used.
TEST_F(WindowTest, ControlsStandInTheirContainersAtTheirPlaces) {
    for (const Placement& p : kPlacements) {
        QWidget* widget = control(p.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), twips_rect(p.left, p.top, p.width, p.height)) << p.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), p.container) << p.name;
    }
}

// Walks the whole layout table rather than the sample above.
TEST_F(WindowTest, EveryControlOfTheLayoutTableStandsWhereTheTableSays) {
    const std::vector<layout::Placement> all = layout::placements();
    // 62 targets plus 17 other controls: adding a control to the table or dropping one from it
    // must change this count.
    EXPECT_EQ(all.size(), 62u + 17u) << "the targets and every other placed control";
    for (const layout::Placement& p : all) {
        QWidget* widget = control(QString::fromStdString(p.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), twips_rect(p.rect)) << p.name;
        EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), p.container) << p.name;
    }
    // A control two containers deep, measured from the client area: `display`, then `Players`.
    const std::optional<TwipsRect> in_client = layout::in_client_area("two_play_1");
    // The ASSERT keeps the dereference on the next line from reaching an empty optional.
    ASSERT_TRUE(in_client.has_value());
    // The rect measured from the client area must agree with Qt's own mapping of the widget's
    // origin through both of its parents.
    EXPECT_EQ(twips_rect(*in_client).topLeft(), control("two_play_1")->mapTo(window->centralWidget(), QPoint(0, 0)));
    // An unknown name yields no value rather than a rect.
    EXPECT_FALSE(layout::in_client_area("no_such_control").has_value());
}

// Before any game, no target is on view and the turn's boxes are hidden; the scoreboard, the setup
// panel and the About window are shown, with cricket and the first team option already chosen.
TEST_F(WindowTest, OpensOnTheSetupPanelsWithNothingToClick) {
    EXPECT_EQ(window->windowTitle(), "Quendel");
    EXPECT_EQ(visible_targets(), 0);
    for (const char* hidden : {"round_num", "team_no", "dart_num", "play_chg", "Line1", "Line2"}) {
        EXPECT_FALSE(control(hidden)->isVisible()) << hidden;
    }
    for (const char* shown : {"display", "Label1", "input_val", "Players"}) {
        EXPECT_TRUE(control(shown)->isVisible()) << shown;
    }
    EXPECT_TRUE(control<QRadioButton>("cricket_choice")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("two_play_0")->isChecked());
    EXPECT_TRUE(printed_text(box("display")).empty());
    ASSERT_NE(dialogs().about_window(), nullptr);
    EXPECT_TRUE(dialogs().about_window()->isVisible());
}

// `geometry()` is in the parent's coordinates, so the box must lie inside the central widget's
// rect for none of it to be cut off.
TEST_F(WindowTest, TheWholeScoreboardBoxIsOnView) {
    const QWidget* display = control("display");
    const QRect in_client = display->geometry();
    EXPECT_TRUE(window->centralWidget()->rect().contains(in_client));
}

// Ring 0 is the single, 1 the double and 2 the treble: only the single shows its number, while all
// three carry an accessible name.
TEST_F(WindowTest, TargetsCarryTheirNumberAndSayWhatTheyEnter) {
    for (int number = 1; number <= 20; ++number) {
        auto* single = control<QAbstractButton>(target_name(number, 0));
        EXPECT_EQ(single->text(), QString::number(number));
        EXPECT_EQ(single->accessibleName(), QString("Single %1").arg(number));
        EXPECT_TRUE(control<QAbstractButton>(target_name(number, 1))->text().isEmpty());
        EXPECT_TRUE(control<QAbstractButton>(target_name(number, 2))->text().isEmpty());
        EXPECT_EQ(control(target_name(number, 1))->accessibleName(), QString("Double %1").arg(number));
        EXPECT_EQ(control(target_name(number, 2))->accessibleName(), QString("Treble %1").arg(number));
    }
    EXPECT_EQ(control<QAbstractButton>("bull")->text(), "Bull");
    EXPECT_EQ(control("bull")->accessibleName(), "Bull");
    EXPECT_EQ(control("dbl_bull")->accessibleName(), "Double Bull");
}

// Leaves a 2-pixel margin: on a button 25 pixels wide the caption "20" must measure less than 23
// pixels.
TEST_F(WindowTest, TwoDigitCaptionsFitTheirTargets) {
    auto* twenty = control<QAbstractButton>("twenty_0");
    const int text_width = twenty->fontMetrics().horizontalAdvance("20");
    EXPECT_LT(text_width, twenty->width() - 2);
    EXPECT_LE(twenty->fontMetrics().height(), twenty->height() - 2);
}

// Checks only point sizes, boldness and one background colour; `two_play_1` keeps 8.25 points
// although its container prints at 18.
TEST_F(WindowTest, BoxesPrintInBoldTimesAtTheirSizes) {
    EXPECT_DOUBLE_EQ(control("display")->font().pointSizeF(), 18);
    EXPECT_DOUBLE_EQ(control("round_num")->font().pointSizeF(), 13.5);
    EXPECT_TRUE(control("team_no")->font().bold());
    EXPECT_EQ(control("dart_num")->palette().color(QPalette::Window), QColor(192, 192, 192));
    // The team options sit in the scoreboard box but keep the window's own small font.
    EXPECT_DOUBLE_EQ(control("two_play_1")->font().pointSizeF(), 8.25);
}

}  // namespace

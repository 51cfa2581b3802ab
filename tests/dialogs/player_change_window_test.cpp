/*
 * Checks the player-change window in three ways. Its window flags keep it on top without ever
 * taking the focus or a click. open_for_team shows it at kPlayerChangeWindowPlace and writes the
 * next team's line. Its four named labels sit at fixed rectangles with their pictures, fonts and
 * text. Controls are found by objectName, so renaming one in the window breaks these lookups.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "dialogs/player_change_window.h"
#include "label_fit.h"
#include "window_places.h"

namespace {

// Looks a label up among the window's descendants by objectName. A missing one is recorded as a
// failure that names it, but the test goes on with null, so a caller that uses the label must
// check it, as the loop below does with ASSERT_NE.
QLabel* label(const QWidget& window, const char* name) {
    auto* found = window.findChild<QLabel*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

}  // namespace

TEST(PlayerChangeWindow, IsAFramelessToolWindowThatNeverTakesTheFocus) {
    PlayerChangeWindow dialog;
    EXPECT_EQ(dialog.windowTitle(), "Player Change");
    EXPECT_EQ(dialog.windowType(), Qt::Tool);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // No click lands on it: none on the window, none on a frame a window manager would give it
    // (the real-window test clicks through it under openbox).
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(flags.testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(label(dialog, "lblplay_no")->text().isEmpty()) << "empty until first opened";
}

TEST(PlayerChangeWindow, OpensAtItsOwnPlaceWithTheNextTeam) {
    PlayerChangeWindow dialog;
    dialog.open_for_team(2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.geometry(), kPlayerChangeWindowPlace);
    EXPECT_EQ(dialog.next_team_label()->text(), "Team #2 is next");

    // Wherever it has been moved, the next opening puts it back; the text follows the team.
    dialog.hide();
    // The window is hidden first and moved off its place, so the geometry check below proves that
    // open_for_team puts it back rather than keeping where it was last shown.
    dialog.move(300, 20);
    dialog.open_for_team(0);
    EXPECT_EQ(dialog.geometry(), kPlayerChangeWindowPlace);
    EXPECT_EQ(dialog.next_team_label()->text(), "Team #0 is next");
}

TEST(PlayerChangeWindow, ControlsStandAtTheirPlacesWithTheirLook) {
    PlayerChangeWindow dialog;
    dialog.open_for_team(4);
    struct Control {
        const char* name;
        QRect rect;
    };
    // The rectangles are in pixels relative to the dialog, as QWidget::geometry gives them for a
    // child widget.
    for (const Control& c : {Control{"Picture1_0", QRect(16, 8, 33, 33)}, Control{"Picture1_1", QRect(248, 8, 33, 33)},
                             Control{"Play_change_label", QRect(72, 8, 161, 55)},
                             Control{"lblplay_no", QRect(16, 88, 265, 49)}}) {
        QLabel* control = label(dialog, c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.rect) << c.name;
    }

    for (const char* name : {"Picture1_0", "Picture1_1"}) {
        const QPixmap icon = label(dialog, name)->pixmap();
        ASSERT_FALSE(icon.isNull()) << name;
        // deviceIndependentSize divides out the device pixel ratio, so a 32 by 32 icon passes on a
        // high-density screen too.
        EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32)) << name;
    }

    QLabel* request = label(dialog, "Play_change_label");
    EXPECT_EQ(request->text(), "Please Remove Your Darts");
    EXPECT_TRUE(request->wordWrap());
    EXPECT_EQ(request->font().pointSizeF(), 18.0);
    EXPECT_TRUE(request->font().bold());
    EXPECT_TRUE(text_fits(*request)) << "the request is clipped";

    QLabel* next = dialog.next_team_label();
    EXPECT_EQ(next->frameShape(), QFrame::Box);
    EXPECT_EQ(next->font().pointSizeF(), 26.25);
    EXPECT_TRUE(next->font().bold());
    EXPECT_TRUE(next->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(text_fits(*next)) << "the team line is clipped";
}

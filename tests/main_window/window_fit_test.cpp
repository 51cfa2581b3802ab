// The main window on screens of every size: never smaller than the board and the whole
// scoreboard box, and always with its title bar on the screen.
#include <QMenuBar>
#include <QScreen>

#include "common/window_fit.h"
#include "window_fixture.h"

namespace {

// The window as the layout places it: 649 x 561 client area and a 22-pixel menu bar, its
// client area at 69, 122 on the screen.
const QRect kWanted(69, 122 - 22, 649, 561 + 22);
const QMargins kNoFrame(0, 0, 0, 0);
const QMargins kTitleBar(4, 30, 4, 4);

struct FitCase {
    const char* name;
    QMargins frame;
    QRect room;
    QRect geometry;
    QSize minimum;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitWindow : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindow, PlacesAndBoundsTheWindow) {
    const FitCase& c = GetParam();
    const WindowFit fit = fit_window(kWanted, c.frame, c.room);
    EXPECT_EQ(fit.geometry, c.geometry);
    EXPECT_EQ(fit.minimum, c.minimum);
    const QRect with_frame = fit.geometry.marginsAdded(c.frame);
    EXPECT_TRUE(c.room.contains(with_frame)) << "the whole window, title bar included, is on the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitWindow,
    ::testing::Values(
        FitCase{"RoomyScreenWithoutFrame", kNoFrame, QRect(0, 0, 1920, 1080), kWanted, kWanted.size()},
        FitCase{"RoomyScreenWithTitleBar", kTitleBar, QRect(0, 0, 1920, 1080), kWanted, kWanted.size()},
        // A panel across the top: the title bar would be under it; the window moves down.
        FitCase{"PanelAtTheTop", kTitleBar, QRect(0, 90, 1920, 990), QRect(69, 120, 649, 583), kWanted.size()},
        // 1920 x 1080 at twice the scale is 960 x 540 logical pixels: shrunk to the room, at its top.
        FitCase{"DoubleScale", kTitleBar, QRect(0, 0, 960, 540), QRect(69, 30, 649, 506), QSize(649, 506)},
        FitCase{"SmallScreen", kNoFrame, QRect(0, 0, 640, 480), QRect(0, 0, 640, 480), QSize(640, 480)},
        FitCase{"ScreenToTheRight", kTitleBar, QRect(1920, 0, 1280, 1024), QRect(1924, 100, 649, 583),
                kWanted.size()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, CannotBeMadeSmallerThanTheBoardAndTheScoreboardNeed) {
    // The scoreboard box reaches furthest to the right and down: the client area must hold it.
    const QRect scoreboard = control("display")->geometry();
    const QSize client(scoreboard.right() + 1, scoreboard.bottom() + 1);
    const QSize needed(client.width(), client.height() + window->menuBar()->sizeHint().height());
    const QSize room = window->screen()->availableGeometry().size();
    EXPECT_EQ(window->minimumSize(), needed.boundedTo(room));
    window->resize(10, 10);
    EXPECT_GE(window->centralWidget()->width(), std::min(client.width(), room.width()));
    EXPECT_GE(window->height(), std::min(needed.height(), room.height()));
}

}  // namespace

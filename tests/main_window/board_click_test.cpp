// The drawn board as a target: the dart under every point, clicks beside the targets, a miss,
// and the flash of the last dart.
#include <QBackingStore>
#include <QImage>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "board_geometry.h"
#include "main_window/board_area.h"
#include "main_window/board_darts.h"
#include "window_fixture.h"

namespace {

using quendel::Dart;

// A point of the picture at the given distance from the centre, degrees clockwise from the top.
QPointF polar(double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {board::kCentre + radius * std::sin(radians), board::kCentre - radius * std::cos(radians)};
}

std::string name_of(const std::optional<Dart>& dart) { return dart ? dart->name() : "nothing"; }

TEST(BoardDartAt, EveryRingAndBothSidesOfEveryEdge) {
    const auto& r = board::kRadii;
    constexpr double e = 0.05;  // either side of an edge
    const struct {
        double radius;
        double degrees;
        std::optional<Dart> dart;
    } cases[] = {
        {0, 0, Dart::double_bull()},
        {r.double_bull - e, 200, Dart::double_bull()},
        {r.double_bull + e, 200, Dart::bull()},
        {r.bull - e, 10, Dart::bull()},
        {r.bull + e, 10, Dart::single(1)},
        {r.triple_inner - e, 90, Dart::single(6)},
        {r.triple_inner + e, 90, Dart::treble(6)},
        {r.triple_outer - e, 180, Dart::treble(3)},
        {r.triple_outer + e, 180, Dart::single(3)},
        {r.double_inner - e, 270, Dart::single(11)},
        {r.double_inner + e, 270, Dart::doubled(11)},
        {r.double_outer - e, 0, Dart::doubled(20)},
        {r.double_outer + e, 0, Dart::miss()},  // the black number ring
        {r.numbers, 36, Dart::miss()},
        {r.surround - e, 300, Dart::miss()},
        {r.surround + e, 300, std::nullopt},  // off the board
        // The wires between 20 and 1 and between 5 and 20, in every ring they cross.
        {(r.bull + r.triple_inner) / 2, 9 - e, Dart::single(20)},
        {(r.bull + r.triple_inner) / 2, 9 + e, Dart::single(1)},
        {(r.triple_inner + r.triple_outer) / 2, 9 - e, Dart::treble(20)},
        {(r.triple_inner + r.triple_outer) / 2, 9 + e, Dart::treble(1)},
        {(r.triple_outer + r.double_inner) / 2, -9 + e, Dart::single(20)},
        {(r.triple_outer + r.double_inner) / 2, -9 - e, Dart::single(5)},
        {(r.double_inner + r.double_outer) / 2, -9 + e, Dart::doubled(20)},
        {(r.double_inner + r.double_outer) / 2, -9 - e, Dart::doubled(5)},
        // Between 6 and 10, in the lower half.
        {(r.double_inner + r.double_outer) / 2, 99 - e, Dart::doubled(6)},
        {(r.double_inner + r.double_outer) / 2, 99 + e, Dart::doubled(10)},
    };
    for (const auto& c : cases) {
        const QPointF at = polar(c.radius, c.degrees);
        EXPECT_EQ(name_of(board_dart_at(at.x(), at.y())), name_of(c.dart))
            << "radius " << c.radius << ", " << c.degrees << " degrees";
    }
    // The corners of the picture lie outside the board's circle.
    const double edge = board::kPictureSize;
    for (const QPointF corner : {QPointF(0, 0), QPointF(edge, 0), QPointF(0, edge), QPointF(edge, edge)}) {
        EXPECT_EQ(board_dart_at(corner.x(), corner.y()), std::nullopt) << corner.x() << ", " << corner.y();
    }
}

class BoardClickTest : public WindowTest {
protected:
    BoardArea* board() const { return control<BoardArea>("client_area"); }

    // A click on the board picture at a point given in its logical pixels.
    void click_board(QPointF at) { QTest::mouseClick(board(), Qt::LeftButton, {}, at.toPoint()); }

    std::string last_step() const {
        const auto action = window->session().next_undo();
        return action ? action->name() : "none";
    }
};

// Each point lies a few pixels beside a target, or where no target stands, and on no control.
TEST_F(BoardClickTest, AClickOnTheDrawnBoardEntersTheSegmentUnderThePointer) {
    start("five_0_1", 4);
    const auto& r = board::kRadii;
    const struct {
        QPointF at;
        const char* name;
        int points;
    } cases[] = {
        {polar((r.triple_inner + r.triple_outer) / 2, 6), "Treble 20", 60},
        {polar((r.bull + r.triple_inner) / 2, 180), "Single 3", 3},
        {polar(120, 276), "Single 11", 11},
        {polar((r.double_inner + r.double_outer) / 2, 84), "Double 6", 12},
        {polar(25, 135), "Bull", 25},
        {polar(7, 90), "Double Bull", 50},
        {polar(r.numbers, 100), "Miss", 0},
    };
    int team = 1;
    for (const auto& c : cases) {
        ASSERT_EQ(board()->childAt(c.at.toPoint()), nullptr) << c.name << " is under a control";
        const int before = state().score[team];
        click_board(c.at);
        EXPECT_EQ(last_step(), c.name);
        EXPECT_EQ(state().score[team], before - c.points) << c.name;
        team = state().cur_team;
    }
}

// Where a target stands, the board under it is the target's own segment: hidden, the target
// lets the click through to the same dart.
TEST_F(BoardClickTest, UnderEveryTargetLiesTheTargetsOwnDart) {
    start("five_0_1", 2);
    for (const QString& name : all_target_names()) {
        QWidget* target = control(name);
        target->hide();
        click_board(target->geometry().center());
        EXPECT_EQ(last_step(), target->accessibleName().toStdString()) << name.toStdString();
        key(Qt::Key_Z, Qt::ControlModifier);
        target->show();
    }
}

TEST_F(BoardClickTest, InCricketTheNumbersOutOfPlayAndTheNumberRingAreAMiss) {
    start("cricket_choice", 2);
    const quendel::MatchState fresh = state();
    click_board(polar(120, 180));  // the single 3, whose target Cricket does not offer
    EXPECT_EQ(last_step(), "Miss");
    EXPECT_EQ(state().dart_no, 1);
    EXPECT_EQ(state().marks, fresh.marks);
    click_board(polar(80, 6));  // beside the treble 20's target
    EXPECT_EQ(state().marks[1][20], 3);
    // A miss as the third dart passes the turn as any third dart does.
    click_board(polar(board::kRadii.numbers, 200));
    EXPECT_EQ(last_step(), "Miss");
    EXPECT_EQ(state().cur_team, 2);
    EXPECT_EQ(state().dart_no, 0);
    EXPECT_EQ(printed_text(box("dart_num")), "Dart #  0 ");
    EXPECT_TRUE(window->open_player_change_timer()->isActive());
}

TEST_F(BoardClickTest, NoDartBeforeAGameAfterAWinOffTheBoardOrThroughAControl) {
    const quendel::MatchState before_any_game = state();
    click_board(polar(80, 0));
    EXPECT_EQ(state(), before_any_game);

    start("three_0_1", 2);
    const quendel::MatchState fresh = state();
    click_board(QPointF(2, 2));  // the corner of the picture, off the board
    // The top edge of the credit line lies over the black number ring.
    QWidget* credit = control("Label1");
    const QPoint on_credit(static_cast<int>(board::kCentre), credit->y());
    ASSERT_EQ(board_dart_at(on_credit.x() + 0.5, on_credit.y() + 0.5), Dart::miss());
    click_board(on_credit);
    // Pressed on one segment and let go on another: no click.
    QTest::mousePress(board(), Qt::LeftButton, {}, polar(120, 0).toPoint());
    QTest::mouseRelease(board(), Qt::LeftButton, {}, polar(120, 18).toPoint());
    EXPECT_EQ(state(), fresh);

    for (const char* name : {"twenty_2", "twenty_2", "twenty_2", "play_chg", "twenty_2", "twenty_2", "one_0"}) {
        click(name);
    }
    ASSERT_EQ(state().game_done, 1);
    const quendel::MatchState won = state();
    click_board(polar(80, 6));
    click_board(polar(board::kRadii.numbers, 0));
    EXPECT_EQ(state(), won);
}

TEST_F(BoardClickTest, TheLastDartFlashesOnTheBoardForAMoment) {
    start("three_0_1", 2);
    // A point of the treble 20 beside its target: red, and lit up while the dart flashes.
    const QPoint beside = polar(80, 6).toPoint();
    const auto colour_there = [&] { return board()->grab().toImage().pixelColor(beside); };
    const QColor unlit = colour_there();

    click("twenty_2");
    EXPECT_EQ(board()->flashing(), Dart::treble(20));
    const QColor lit = colour_there();
    EXPECT_GT(lit.green(), unlit.green() + 100) << "the flash is painted over the segment";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !board()->flashing(); }, 5000));
    EXPECT_EQ(colour_there(), unlit);

    // Taking a dart back does not flash what it bares; redo flashes the dart again.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(board()->flashing());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(board()->flashing(), Dart::treble(20));
    click_board(polar(board::kRadii.numbers, 0));
    EXPECT_EQ(board()->flashing(), Dart::miss());
    // The flash lies under the targets and takes no click from them.
    click("twenty_0");
    EXPECT_EQ(last_step(), "Single 20");
}

}  // namespace

// A flash repaints only the pixels it lights: what stands on the screen, lit and after, is the
// board drawn whole, targets and all.
TEST_F(BoardClickTest, WhatAFlashRepaintsLeavesTheBoardOnScreenAsDrawnWhole) {
    start("three_0_1", 2);
    const auto on_screen_is_drawn_whole = [&](const std::string& when) {
        QCoreApplication::processEvents();
        board()->repaint(QRect(0, 0, 1, 1));  // paints what is waiting to be painted
        auto* screen = dynamic_cast<QImage*>(window->backingStore()->paintDevice());
        ASSERT_NE(screen, nullptr);
        const qreal ratio = screen->devicePixelRatio();
        const QPoint at = board()->mapTo(window, QPoint(0, 0)) * ratio;
        const QImage drawn = board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown =
            screen->copy(QRect(at, drawn.size())).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == drawn) << when;
    };
    on_screen_is_drawn_whole("before a dart");
    const struct {
        const char* name;
        std::function<void()> throw_it;
    } darts[] = {
        {"a miss", [&] { click_board(polar(board::kRadii.numbers, 100)); }},
        {"a single", [&] { hit(20, 0); }},
        {"a treble", [&] { hit(19, 2); }},
        {"a double", [&] { hit(5, 1); }},
        {"the bull", [&] { click("bull"); }},
        {"a miss after the bull", [&] { click_board(polar(board::kRadii.numbers, 200)); }},
    };
    for (const auto& dart : darts) {
        dart.throw_it();
        ASSERT_TRUE(board()->flashing()) << dart.name;
        on_screen_is_drawn_whole(std::string(dart.name) + ", lit");
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !board()->flashing(); }, 5000));
    on_screen_is_drawn_whole("after the flash");
}

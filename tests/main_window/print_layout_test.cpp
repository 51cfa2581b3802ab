// How print lists land in a box: columns, line breaks, sizes, and that the scoreboards fit.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include "main_window/print_box.h"
#include "common/units.h"
#include "main_window/layout.h"
#include "main_window/scoreboard_print.h"

namespace {

using quendel::PrintItem;
using Kind = quendel::PrintItem::Kind;

// Builders for the four kinds of print item: the int carries a point size or a column number, and
// only text items carry a string.
PrintItem size(int points) { return {Kind::FontSize, points, {}}; }
PrintItem tab(int column) { return {Kind::Tab, column, {}}; }
PrintItem text(std::string s) { return {Kind::Text, 0, std::move(s)}; }
PrintItem line_break() { return {Kind::LineBreak, 0, {}}; }

// The display box face; at_size changes only the point size of a copy, keeping its family and
// weight.
const QFont kDisplayFace = ui_font(Face::TimesNewRoman, 18);
// The display box in pixels, from its layout size in twips, with its origin at 0,0 where
// layout_print_list places items.
const QRectF kDisplayBox(0, 0, twips_to_px(layout::kDisplay.width), twips_to_px(layout::kDisplay.height));

QFont at_size(int points) {
    QFont font = kDisplayFace;
    font.setPointSizeF(points);
    return font;
}

// Column n begins (n - 1) column widths from the left edge, so tab(1) lands at 0 and tab(11) at 10
// × width. At 14 points the width must lie between 6.5 and 9.5 px and below Qt's averageCharWidth.
TEST(PrintLayout, ColumnsAreClassicAverageWidthsFromTheLeftEdge) {
    const qreal width = column_width(at_size(14));
    // The classic measure, not the average over every glyph of the font.
    EXPECT_GT(width, 6.5);
    EXPECT_LT(width, 9.5);
    EXPECT_LT(width, QFontMetricsF(at_size(14)).averageCharWidth());

    const auto placed = layout_print_list({size(14), tab(1), text("a"), tab(11), text("b")}, kDisplayFace);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_DOUBLE_EQ(placed[0].rect.left(), 0);
    EXPECT_NEAR(placed[1].rect.left(), 10 * width, 1e-6);
    EXPECT_DOUBLE_EQ(placed[1].rect.top(), 0);
}

// The heading already passes column 3, so tab(3) moves down one 14-point line and lands at 2 ×
// width, not further along the same line.
TEST(PrintLayout, TabPastItsColumnMovesToThatColumnOfTheNextLine) {
    const qreal width = column_width(at_size(14));
    const auto placed =
        layout_print_list({size(14), text("a long heading that passes column three"), tab(3), text("x")}, kDisplayFace);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NEAR(placed[1].rect.left(), 2 * width, 1e-6);
    EXPECT_NEAR(placed[1].rect.top(), QFontMetricsF(at_size(14)).lineSpacing(), 1e-6);
}

// "1" at 18 points and "Scores" at 14 share a top, with "Scores" beginning where "1" ends. Both
// breaks happen at 14 points, so "2" sits two 14-point line spacings down even though it is set at
// 24.
TEST(PrintLayout, LineBreaksUseTheSizeInForceAndItemsAreTopAligned) {
    const auto placed = layout_print_list(
        {size(18), text("1"), size(14), text("Scores"), line_break(), line_break(), size(24), text("2")}, kDisplayFace);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_DOUBLE_EQ(placed[0].rect.top(), placed[1].rect.top());
    EXPECT_DOUBLE_EQ(placed[1].rect.left(), placed[0].rect.right());
    EXPECT_NEAR(placed[2].rect.top(), 2 * QFontMetricsF(at_size(14)).lineSpacing(), 1e-6);
    EXPECT_DOUBLE_EQ(placed[2].rect.left(), 0);
    // A size change keeps the face and the weight of the box.
    EXPECT_EQ(placed[2].font.family(), kDisplayFace.family());
    EXPECT_TRUE(placed[2].font.bold());
    EXPECT_DOUBLE_EQ(placed[2].font.pointSizeF(), 24);
}

// The default names of a match, for tests that are not about names.
const quendel::TeamNames kUnnamed = quendel::MatchSettings{}.names;

// The widest scoreboards a game can print.
quendel::MatchState full_state(quendel::GameType game_type, int score) {
    quendel::MatchState state;
    state.game_type = game_type;
    state.team_count = 4;
    for (int team = 1; team <= 4; ++team) {
        // Scores are stored as int16_t, and the cases here go no higher than 9999.
        state.score[team] = static_cast<int16_t>(score);
        for (int n = 14; n <= 20; ++n) state.marks[team][n] = quendel::kClosedMarks;
    }
    return state;
}

struct FitCase {
    quendel::GameType game_type;
    int score;
};

class ScoreboardFit : public ::testing::TestWithParam<FitCase> {};

// Every placed item's rectangle must lie wholly inside the display box.
TEST_P(ScoreboardFit, StaysInsideTheDisplayBox) {
    const auto board = quendel::render_scoreboard(full_state(GetParam().game_type, GetParam().score), kUnnamed);
    const auto placed = layout_print_list(board.display, kDisplayFace);
    ASSERT_FALSE(placed.empty());
    for (const PlacedText& item : placed) {
        EXPECT_TRUE(kDisplayBox.contains(item.rect)) << item.text.toStdString() << " at " << item.rect.left() << ","
                                                      << item.rect.top() << " right " << item.rect.right();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ScoreboardFit,
                         ::testing::Values(FitCase{quendel::GameType::Cricket, 0}, FitCase{quendel::GameType::Cricket, 9999},
                                           FitCase{quendel::GameType::Game301, 301},
                                           FitCase{quendel::GameType::Game501, 501}),
                         [](const auto& info) {
                             // Test names such as "game_<name>_score_301", with the game's name
                             // from game_name.
                             return "game_" + quendel::game_name(info.param.game_type) + "_score_" +
                                    std::to_string(info.param.score);
                         });

TEST(PrintLayout, CricketRowsKeepMarksLabelsAndScoresApart) {
    const auto board = quendel::render_scoreboard(full_state(quendel::GameType::Cricket, 999), kUnnamed);
    const auto placed = layout_print_list(board.display, kDisplayFace);
    // Items that share a line must not run into each other.
    for (size_t i = 1; i < placed.size(); ++i) {
        // Only items with exactly equal tops count as one line. Each must end no later than the
        // next begins, allowing 1e-6 for rounding.
        if (placed[i].rect.top() == placed[i - 1].rect.top()) {
            EXPECT_LE(placed[i - 1].rect.right(), placed[i].rect.left() + 1e-6) << placed[i].text.toStdString();
        }
    }
}

TEST(PrintLayout, StatusLinesFitTheirBoxes) {
    // Round 99, team 4 and dart 3 give the widest values the status lines print.
    quendel::MatchState state = full_state(quendel::GameType::Game301, 301);
    state.round_no = 99;
    state.cur_team = 4;
    state.dart_no = 3;
    const auto board = quendel::render_scoreboard(state, kUnnamed);
    const QFont status_face = ui_font(Face::TimesNewRoman, 13.5);
    // Each list is held by reference into board, which lives to the end of the test.
    const struct {
        const quendel::PrintList& list;
        TwipsRect place;
    } boxes[] = {{board.round_num, layout::kRoundNum}, {board.team_no, layout::kTeamNo}, {board.dart_num, layout::kDartNum}};
    for (const auto& b : boxes) {
        // Each box is checked in its own coordinates, from 0,0, at its layout size.
        const QRectF room(0, 0, twips_to_px(b.place.width), twips_to_px(b.place.height));
        for (const PlacedText& item : layout_print_list(b.list, status_face)) {
            EXPECT_TRUE(room.contains(item.rect)) << item.text.toStdString();
        }
    }
}

// Long names: four of the twenty letters a league sheet takes, in ordinary and in the widest
// letters, four of the most a name may have, and one of eight wide letters among short ones.
struct LongNames {
    // Used as the test name suffix.
    const char* label;
    quendel::TeamNames names;
};

const LongNames kLongNames[] = {
    {"twenty", {"Maximilian Wolfgangs", "Gubomame Papefudings", "Anna-Lena Whitworths", "Bartholomew Montague"}},
    {"wide", {"WWWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMMMMM", "mmmmmmmmmmmmmmmmmmmm", "WMWMWMWMWMWMWMWMWMWM"}},
    {"most", {"Maximilian Wolfgang-Ross", "Bartholomew Montague-Mm", "Gubomame Papefud Vesmir", "WWWWWWWWWWWWWWWWWWWWWWWW"}},
    {"one_wide", {"Gubomame", "Ben", "Cy", "Dee"}},
};

// A name is shown whole, or its beginning and an ellipsis.
bool whole_or_elided(const QString& shown, const std::string& name) {
    const QString full = QString::fromStdString(name);
    return shown == full || (shown.endsWith(QChar(0x2026)) && full.startsWith(shown.chopped(1)));
}

// Top plus ascent, so that items in different sizes can be compared by the line they stand on.
qreal baseline(const PlacedText& item) { return item.rect.top() + QFontMetricsF(item.font).ascent(); }

// Items on one line do not run into each other, and all stay in the room.
void expect_in_room_and_apart(const std::vector<PlacedText>& placed, const QRectF& room) {
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(room.contains(placed[i].rect)) << placed[i].text.toStdString() << " right " << placed[i].rect.right();
        // At i = 0 this reads item 0 itself, and the i > 0 test below keeps it from being
        // compared.
        const QRectF& before = placed[i - (i > 0 ? 1 : 0)].rect;
        if (i > 0 && placed[i].rect.top() < before.bottom() && before.top() < placed[i].rect.bottom()) {
            EXPECT_LE(placed[i - 1].rect.right(), placed[i].rect.left() + 1e-6) << placed[i].text.toStdString();
        }
    }
}

class LongNameFit : public ::testing::TestWithParam<LongNames> {};

TEST_P(LongNameFit, CountdownKeepsEachScoreOnItsNamesLine) {
    const auto& names = GetParam().names;
    const auto board = quendel::render_scoreboard(full_state(quendel::GameType::Game501, 501), names);
    // The third argument is the width the list may use, within which long names must be fitted or
    // elided.
    const auto placed = layout_print_list(board.display, kDisplayFace, kDisplayBox.width());
    expect_in_room_and_apart(placed, kDisplayBox);
    // The game, "SCORE", then each team's name and score.
    ASSERT_EQ(placed.size(), 2u + 2 * 4);
    for (int team = 0; team < 4; ++team) {
        // Items come in pairs: a name at 2 + 2t and its score right after.
        const PlacedText& name = placed[2 + 2 * team];
        const PlacedText& score = placed[3 + 2 * team];
        EXPECT_TRUE(whole_or_elided(name.text, names[team])) << name.text.toStdString();
        EXPECT_EQ(score.text, " 501 ");
        // Name and score may differ in size, so they are compared on a shared baseline rather than
        // a shared top.
        EXPECT_NEAR(baseline(score), baseline(name), 1e-6) << "on one line: " << names[team];
        EXPECT_DOUBLE_EQ(name.font.pointSizeF(), placed[2].font.pointSizeF()) << "every name alike";
    }
}

TEST_P(LongNameFit, CricketNamesStayInTheirColumns) {
    const auto& names = GetParam().names;
    const auto board = quendel::render_scoreboard(full_state(quendel::GameType::Cricket, 999), names);
    const auto placed = layout_print_list(board.display, kDisplayFace, kDisplayBox.width());
    expect_in_room_and_apart(placed, kDisplayBox);
    // The right block starts 16 columns in at 14 points. Teams 0 and 2 are in the left block and
    // must end before it.
    const qreal right_column = 16 * column_width(at_size(14));
    int shown = 0;
    for (const PlacedText& item : placed) {
        for (int team = 0; team < 4; ++team) {
            // One-character items are skipped, because a lone ellipsis would pass whole_or_elided
            // for any name.
            if (!whole_or_elided(item.text, names[team]) || item.text.size() < 2) continue;
            ++shown;
            // The left block's names end before the right block's begin.
            if (team % 2 == 0) {
                EXPECT_LE(item.rect.right(), right_column) << names[team];
            }
            EXPECT_DOUBLE_EQ(item.font.pointSizeF(), placed[0].font.pointSizeF()) << "every name alike";
        }
    }
    // Four matches in all: one shown item for each name.
    EXPECT_EQ(shown, 4);
}

TEST_P(LongNameFit, StatusBoxShowsTheThrowersName) {
    const QFont status_face = ui_font(Face::TimesNewRoman, 13.5);
    const QRectF room(0, 0, twips_to_px(layout::kTeamNo.width), twips_to_px(layout::kTeamNo.height));
    for (int team = 1; team <= 4; ++team) {
        quendel::MatchState state = full_state(quendel::GameType::Game301, 301);
        // cur_team is 1-based, so its name is names[team - 1].
        state.cur_team = static_cast<int16_t>(team);
        const auto placed =
            layout_print_list(quendel::render_scoreboard(state, GetParam().names).team_no, status_face, room.width());
        // The status list lays out as a single text item: the thrower's name.
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_TRUE(room.contains(placed[0].rect)) << placed[0].text.toStdString();
        EXPECT_TRUE(whole_or_elided(placed[0].text, GetParam().names[team - 1])) << placed[0].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LongNameFit, ::testing::ValuesIn(kLongNames),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PrintLayout, ANameThatFitsIsShownWholeAtFullSize) {
    const quendel::TeamNames names = {"Anna", "Ben", "Cy", "Dee"};
    const auto board = quendel::render_scoreboard(full_state(quendel::GameType::Game301, 301), names);
    const auto placed = layout_print_list(board.display, kDisplayFace, kDisplayBox.width());
    // Ten items, as in the countdown test. "Anna" fits, so it is neither elided nor shrunk from 24
    // points.
    ASSERT_EQ(placed.size(), 10u);
    EXPECT_EQ(placed[2].text, "Anna");
    EXPECT_DOUBLE_EQ(placed[2].font.pointSizeF(), 24);
}

TEST(PrintBoxWidget, PaintsWhatWasPrintedLast) {
    PrintBox box("display", kDisplayFace, Qt::white, nullptr);
    box.resize(225, 100);
    box.print({size(24), text("Team 1")});
    box.print({size(24), text("XXXX")});  // replaces, does not add
    ASSERT_EQ(box.placed().size(), 1u);
    const QImage image = box.grab().toImage();
    const QRect inked = box.placed()[0].rect.toAlignedRect();
    // Counts the pixels darker than mid-grey (qGray < 128) inside the item's rectangle. More than
    // 20 means the text was actually drawn there.
    int dark = 0;
    for (int y = inked.top(); y <= inked.bottom(); ++y) {
        for (int x = inked.left(); x <= inked.right(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 20);
}

// A print repaints only what changed from the last, and the screen then shows what the whole
// box would: nothing left of the items it replaced, nothing missing of those it kept.
TEST(PrintBoxWidget, RepaintsOnlyWhatChangedAndLeavesTheBoxAsDrawnWhole) {
    QWidget window;
    auto* box = new PrintBox("display", kDisplayFace, Qt::white, &window);
    box->resize(400, 220);
    window.resize(box->size());
    window.show();
    // The window must be exposed so that it has a backing store to read back later.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    struct PaintedRegion : QObject {
        QRegion painted;
        // Gathers every region the box is asked to paint, and returns false so that the box still
        // paints normally.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    box->installEventFilter(&recorder);

    // Only the first score and the second name vary, so each print changes a known part of the
    // board.
    const auto board = [](const char* first_score, const char* second_team) {
        return quendel::PrintList{size(24), text("Team 1"), tab(12), text(first_score), line_break(),
                                  text(second_team), tab(12), text("301"), line_break(),
                                  size(14), text("Round 3")};
    };
    const struct {
        const char* name;
        quendel::PrintList list;
        int unchanged_item;  // an item the print leaves as it was, not painted again; or -1
    } prints[] = {
        {"the first board", board("301", "Team 2"), -1},
        {"a score falls", board("281", "Team 2"), 2},
        {"a longer score", board("1001", "Team 2"), 2},
        {"a name changes", board("1001", "Team Two"), 0},
        {"a line goes", {size(24), text("Team 1"), tab(12), text("1001")}, 0},
        {"a line comes back in another size", {size(18), text("Team 1"), tab(12), text("99"), line_break(),
                                                text("Team 2")}, -1},
    };
    for (const auto& print : prints) {
        // Cleared before each print so that only this print's painting is counted.
        recorder.painted = QRegion();
        box->print(print.list);
        box->repaint(QRect(0, 0, 1, 1));  // paints what is waiting to be painted
        if (print.unchanged_item >= 0) {
            const QRect kept = box->placed()[print.unchanged_item].rect.toAlignedRect();
            // Some part of the kept item must lie outside what was painted, and the painted area
            // must span less than half the box's height.
            EXPECT_FALSE((QRegion(kept) - recorder.painted).isEmpty()) << print.name;
            EXPECT_LT(recorder.painted.boundingRect().height(), box->height() / 2) << print.name;
        }
        // The screen's pixels are read from the window's backing store, which must be an image for
        // this test to go on.
        auto* screen = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
        ASSERT_NE(screen, nullptr);
        // The box's area of the window is compared with a fresh grab of the whole box. Both are
        // converted to RGB32 so that pixels are compared, not formats.
        const QImage shown = screen->copy(box->geometry()).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == drawn) << print.name;
    }
}

}  // namespace

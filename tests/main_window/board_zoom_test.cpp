// View > Scale Board With Window: the board and every control on it grow with the window in
// proportion, each target still on its own segment; off, the window is laid out as ever.
#include <QAction>
#include <QMenuBar>

#include <cmath>

#include "../dialogs/label_fit.h"
#include "main_window/board_area.h"
#include "main_window/board_zoom.h"
#include "window_fixture.h"

namespace {

const QSize kNaturalClient = twips_rect(0, 0, layout::kClientWidth, layout::kClientHeight).size();

// Four teams with names of up to 20 letters, in a match of legs, so the match line is up too.
quendel::MatchSettings four_long_names(const std::string& game) {
    quendel::MatchSettings settings;
    settings.game = game == "five_0_1" ? quendel::GameType::Game501 : quendel::GameType::Cricket;
    settings.teams = 4;
    settings.names = {"Gubomame Papefudilla", "Anna", "Vepa Oskarsdottirren", "Ben"};
    settings.legs_to_win_set = 3;
    return settings;
}

// A line fitted to its room is measured as it was fitted, by its advance; wrapped text by the
// rows it needs.
bool shows_whole(const QLabel& label) {
    if (label.wordWrap()) return text_fits(label);
    const QRect room = label.contentsRect();
    const QFontMetrics metrics(label.font());
    return metrics.horizontalAdvance(label.text()) <= room.width() && metrics.height() <= room.height();
}

class BoardZoomTest : public WindowTest {
public:
    BoardArea* board() const { return control<BoardArea>("client_area"); }

    // Gives the client area `zoom` times its natural size.
    void grow_client_to(qreal zoom) {
        const QSize client(static_cast<int>(std::lround(kNaturalClient.width() * zoom)),
                           static_cast<int>(std::lround(kNaturalClient.height() * zoom)));
        window->resize(client.width(), client.height() + window->menuBar()->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->centralWidget()->size() == client; }, 10000))
            << "the client area is " << window->centralWidget()->width() << " x " << window->centralWidget()->height();
    }

    void scale_board(bool on) {
        QAction* scale = window->findChild<QAction*>("scale_board");
        ASSERT_NE(scale, nullptr);
        ASSERT_TRUE(scale->isCheckable());
        if (scale->isChecked() != on) scale->trigger();
    }

    std::string last_step() const {
        const auto action = window->session().next_undo();
        return action ? action->name() : "none";
    }

    // No text on the board is cut off.
    void expect_texts_whole() const {
        for (QLabel* label : board()->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            EXPECT_TRUE(shows_whole(*label)) << label->objectName().toStdString() << ": " << label->text().toStdString();
        }
    }

    // Every placed control where the layout puts it at its natural size.
    void expect_natural_layout() const {
        for (const layout::Placement& p : layout::placements()) {
            EXPECT_EQ(control(QString::fromStdString(p.name))->geometry(), twips_rect(p.rect)) << p.name;
        }
        EXPECT_EQ(board()->zoom(), 1);
        EXPECT_EQ(control("twenty_0")->font(), window->font());
    }
};

TEST(BoardZoomFactor, TheRoomOverTheNaturalSizeTheSameBothWaysNeverBelowOne) {
    const QSize natural(100, 50);
    EXPECT_EQ(BoardZoom::factor_for(QSize(100, 50), natural), 1);
    EXPECT_EQ(BoardZoom::factor_for(QSize(200, 100), natural), 2);
    EXPECT_EQ(BoardZoom::factor_for(QSize(300, 75), natural), 1.5) << "the narrower way decides";
    EXPECT_EQ(BoardZoom::factor_for(QSize(80, 200), natural), 1) << "never below the natural size";
    EXPECT_EQ(BoardZoom::factor_for(QSize(974, 842), QSize(649, 561)), 1.5) << "in hundredths, rounded down";
    EXPECT_EQ(BoardZoom::factor_for(QSize(973, 842), QSize(649, 561)), 1.49);
    // Edges scale each, so rectangles side by side stay side by side.
    EXPECT_EQ(BoardZoom::scaled(QRect(3, 5, 10, 7), 1.5), QRect(5, 8, 15, 10));
    EXPECT_EQ(BoardZoom::scaled(QRect(13, 5, 10, 7), 1.5).left(), BoardZoom::scaled(QRect(3, 5, 10, 7), 1.5).right() + 1);
}

// A click at the middle of each of the 62 targets enters its dart, and the board under that
// point is the same segment (the target hidden, the click lands on the drawn board).
TEST_F(BoardZoomTest, EveryTargetHitsItsOwnSegmentAtEverySize) {
    scale_board(true);
    start("five_0_1", 2);
    for (const qreal zoom : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(zoom);
        grow_client_to(zoom);
        ASSERT_EQ(board()->zoom(), zoom);
        for (const QString& name : all_target_names()) {
            QWidget* target = control(name);
            const QRect natural = twips_rect(*layout::in_client_area(name.toStdString()));
            EXPECT_EQ(target->geometry(), BoardZoom::scaled(natural, zoom)) << name.toStdString();
            const std::string dart = target->accessibleName().toStdString();
            click(name);
            EXPECT_EQ(last_step(), dart) << name.toStdString();
            key(Qt::Key_Z, Qt::ControlModifier);
            target->hide();
            QTest::mouseClick(board(), Qt::LeftButton, {}, target->geometry().center());
            EXPECT_EQ(last_step(), dart) << "the board under " << name.toStdString();
            key(Qt::Key_Z, Qt::ControlModifier);
            target->show();
        }
        // No two targets overlap at any size.
        const std::vector<QString> names = all_target_names();
        for (std::size_t a = 0; a < names.size(); ++a) {
            for (std::size_t b = a + 1; b < names.size(); ++b) {
                EXPECT_FALSE(control(names[a])->geometry().intersects(control(names[b])->geometry()))
                    << names[a].toStdString() << " and " << names[b].toStdString();
            }
        }
    }
}

// The boxes and every line of text on the board grow as the window does, and nothing of them is
// cut off: four long names in a 501 and in Cricket, at each size.
TEST_F(BoardZoomTest, BoxesAndTextsGrowWhole) {
    scale_board(true);
    for (const std::string game : {"five_0_1", "cricket_choice"}) {
        window->start_match(four_long_names(game));
        hit(20, 2);
        for (const qreal zoom : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(game + " at " + std::to_string(zoom));
            grow_client_to(zoom);
            for (const char* name : {"display", "round_num", "team_no", "dart_num"}) {
                const PrintBox* printed = box(name);
                const QRect natural = twips_rect(*layout::in_client_area(name));
                EXPECT_EQ(printed->geometry(), BoardZoom::scaled(natural, zoom)) << name;
                ASSERT_FALSE(printed->placed().empty()) << name;
                for (const PlacedText& item : printed->placed()) {
                    const QRectF shown(item.rect.topLeft() * zoom, item.rect.size() * zoom);
                    EXPECT_TRUE(QRectF(printed->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
                        << name << ": " << item.text.toStdString();
                }
            }
            expect_texts_whole();
            EXPECT_DOUBLE_EQ(control("play_chg")->font().pointSizeF(), 8.25 * zoom);
            EXPECT_DOUBLE_EQ(control("Label1")->font().pointSizeF(), 12 * zoom);
        }
        grow_client_to(1);
    }
    // Started again, the setup panels offer the unfinished match and say the next one.
    open_program();
    ASSERT_TRUE(control("resume_line")->isVisible());
    for (const qreal zoom : {1.5, 2.0}) {
        SCOPED_TRACE(zoom);
        grow_client_to(zoom);
        expect_texts_whole();
    }
}

// Off, as on the first run, the window is laid out as ever at any size; turned off, it comes back
// to that layout; the choice is remembered from one start to the next.
TEST_F(BoardZoomTest, OffTheLayoutIsTheNaturalOneAndTheChoiceIsRemembered) {
    start("three_0_1", 2);
    grow_client_to(2);
    expect_natural_layout();

    scale_board(true);
    EXPECT_EQ(board()->zoom(), 2);
    EXPECT_EQ(control("display")->geometry(), BoardZoom::scaled(twips_rect(layout::kDisplay), 2));
    scale_board(false);
    expect_natural_layout();

    scale_board(true);
    open_program();
    EXPECT_TRUE(window->findChild<QAction*>("scale_board")->isChecked());
    grow_client_to(1.5);
    EXPECT_EQ(board()->zoom(), 1.5);
}

// A control put on the board while it is zoomed is made at its natural place, and grows with the
// rest at the next change of size.
TEST_F(BoardZoomTest, AControlMadeLaterGrowsAtTheNextChangeOfSize) {
    scale_board(true);
    grow_client_to(2);
    auto* later = new QLabel("later", board());
    later->setGeometry(10, 20, 30, 40);
    later->setFont(ui_font(Face::Arial, 10));
    grow_client_to(1.5);
    EXPECT_EQ(later->geometry(), QRect(15, 30, 45, 60));
    EXPECT_DOUBLE_EQ(later->font().pointSizeF(), 15);
    scale_board(false);
    EXPECT_EQ(later->geometry(), QRect(10, 20, 30, 40));
}

// However large the menu bar's type, the window opens with the whole scoreboard box on view.
TEST_F(BoardZoomTest, TheWindowOpensWithTheWholeScoreboardBoxOnView) {
    const QFont menu_font = QApplication::font("QMenuBar");
    for (const int points : {9, 16, 24}) {
        SCOPED_TRACE(points);
        QApplication::setFont(QFont(menu_font.family(), points), "QMenuBar");
        open_program();
        EXPECT_TRUE(window->centralWidget()->rect().contains(control("display")->geometry()));
        EXPECT_EQ(window->centralWidget()->size(), kNaturalClient);
    }
    QApplication::setFont(menu_font, "QMenuBar");
}

}  // namespace

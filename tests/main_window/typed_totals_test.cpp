// Visit totals typed into the entry line of the main window: entered whole, refused with a line
// that says why, a bust as a dart's bust, and a finish that asks its darts in the line, no box.
#include <QApplication>
#include <QLineEdit>

#include "window_fixture.h"

namespace {

class TypedTotalsTest : public WindowTest {
protected:
    void start_301(quendel::OutRule out, bool totals_first = false) {
        quendel::MatchSettings settings;
        settings.game = quendel::GameType::Game301;
        settings.out = out;
        settings.totals_first = totals_first;
        window->start_match(settings);
    }
    void enter(const char* keys) {
        QTest::keyClicks(window, keys);
        key(Qt::Key_Return);
    }
    QString line() const { return control<QLineEdit>("dart_entry")->text(); }
    QString note() const {
        const auto* label = control<QLabel>("entry_note");
        return label->isVisible() ? label->text() : QString();
    }
    const quendel::MatchPlay& play() const { return *window->session().play(); }
};

TEST_F(TypedTotalsTest, TotalsAndDartsMixAndTheRefusedOnesSayWhy) {
    start_301(quendel::OutRule::Straight);
    enter("=100");
    EXPECT_EQ(state().score[1], 201);
    EXPECT_EQ(state().cur_team, 2);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(control<QLabel>("turn_darts")->text(), "Team 1:  Total 100");
    enter("t20");  // team 2, dart by dart
    EXPECT_EQ(state().score[2], 241);

    const int beeps = notifier.beeps;
    enter("=26");
    EXPECT_EQ(note(), "This visit has darts entered: enter the rest dart by dart");
    EXPECT_EQ(line(), "=26") << "kept to be corrected";
    key(Qt::Key_Escape);
    EXPECT_EQ(note(), "");
    enter("20");
    enter("1");
    EXPECT_EQ(state().cur_team, 1);
    for (const auto& [keys, why] : {std::pair{"=179", "No three darts score 179"},
                                    std::pair{"=181", "No visit scores more than 180"},
                                    std::pair{"=", "Type = and the visit's total, 0 to 180, then Enter"}}) {
        enter(keys);
        EXPECT_EQ(note(), why);
        EXPECT_EQ(state().score[1], 201);
        key(Qt::Key_Escape);
    }
    EXPECT_EQ(notifier.beeps, beeps + 4);
    EXPECT_EQ(play().log().size(), 4u);
    EXPECT_TRUE(notifier.messages.empty()) << "no box for any of it";
}

TEST_F(TypedTotalsTest, ATotalThatBustsIsABust) {
    start_301(quendel::OutRule::Double);
    enter("=180");
    enter("=0");
    enter("=120");  // leaves 1
    EXPECT_EQ(state().score[1], 121);
    EXPECT_EQ(state().cur_team, 2);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0], "BUST!!!!");
}

// Under double out the finish asks two questions, one key each; Esc corrects the total; the
// figures count the answers; one undo takes the visit and the leg back.
TEST_F(TypedTotalsTest, AFinishAsksItsDartsInTheLine) {
    start_301(quendel::OutRule::Double);
    enter("=180");
    enter("=0");
    enter("=121");
    EXPECT_EQ(note(), "Checkout 121: how many darts? 3   (Esc corrects)");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyClicks(window, "2");  // 121 takes three
    EXPECT_EQ(note(), "Checkout 121: how many darts? 3   (Esc corrects)");
    key(Qt::Key_Escape);
    EXPECT_EQ(note(), "");
    EXPECT_EQ(state().score[1], 121);
    enter("=121");
    QTest::keyClicks(window, "3");
    EXPECT_EQ(note(), "Checkout 121: how many at a double? 1, 2 or 3   (Esc corrects)");
    QTest::keyClicks(window, "2");
    EXPECT_EQ(note(), "");
    EXPECT_TRUE(play().won());
    const quendel::TeamFigures figures = play().match_figures(1);
    EXPECT_EQ(figures.darts, 6);
    EXPECT_EQ(figures.points, 301);
    EXPECT_EQ(*figures.checkout_percentage(), 50.0);
    EXPECT_EQ(figures.fewest_darts_won, 6);
    ASSERT_FALSE(notifier.messages.empty());
    EXPECT_NE(notifier.messages.back().find("Wins"), std::string::npos) << notifier.messages.back();

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(play().won());
    EXPECT_EQ(state().score[1], 121);
}

// With totals first, digits alone are a total and a ring prefix still makes a dart.
TEST_F(TypedTotalsTest, WithTotalsFirstPlainDigitsAreATotal) {
    start_301(quendel::OutRule::Straight, true);
    enter("60");
    EXPECT_EQ(state().score[1], 241);
    EXPECT_EQ(state().cur_team, 2);
    enter("t20");
    EXPECT_EQ(state().score[2], 241);
    EXPECT_EQ(state().dart_no, 1);
}

}  // namespace

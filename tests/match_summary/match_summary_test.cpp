// The match summary in-process: the figures of scripted matches as the window shows them, its
// buttons and keys, and nothing cut off even with four teams of long names. With
// QUENDEL_SHOT_DIR set, each window shown is also saved there as a PNG to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <map>

#include "match_summary/match_summary.h"
#include "match_summary/summary_table.h"
#include "scripted_match.h"
#include "show_and_shoot.h"
#include "whole_visits_match.h"

namespace {

using namespace quendel;
using quendel::testing::anna_v_ben;
using quendel::testing::countdown_visit;
using quendel::testing::leg;
using quendel::testing::VisitEnd;

// EXPECT, not ASSERT, because gtest's ASSERT macros cannot be used in a function that returns a
// value.
template <typename T>
T* child(const QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QTableWidget* table(const QWidget& window) { return child<QTableWidget>(window, "summary_table"); }

// The table as shown: each row's heading with its cells, and the column headings.
std::map<QString, QStringList> shown_rows(const QWidget& window) {
    QTableWidget* t = table(window);
    std::map<QString, QStringList> rows;
    for (int row = 0; row < t->rowCount(); ++row) {
        QStringList cells;
        // Every cell must have an item, since item() is used without a check.
        for (int column = 0; column < t->columnCount(); ++column) cells << t->item(row, column)->text();
        // Rows are keyed by their heading text, so their order is ignored in comparisons.
        rows[t->verticalHeaderItem(row)->text()] = cells;
    }
    return rows;
}

QStringList shown_teams(const QWidget& window) {
    QTableWidget* t = table(window);
    QStringList teams;
    for (int column = 0; column < t->columnCount(); ++column) {
        // Visible headings may be split over lines, as expect_nothing_cut shows, so the plain team
        // name is read from the accessible text.
        teams << t->horizontalHeaderItem(column)->data(Qt::AccessibleTextRole).toString();
    }
    return teams;
}


// An en dash, shown where a figure does not apply to a team or game.
const QString kDash = QStringLiteral("\u2013");

TEST(MatchSummary, ShowsTheResultAndTheFiguresOfAScriptedMatch) {
    const MatchRecord record = anna_v_ben();
    MatchSummary summary(record, match_figures(record));
    show_and_shoot(summary, "summary-301-double-out");

    EXPECT_EQ(summary.windowTitle(), "Match Summary");
    EXPECT_EQ(child<QLabel>(summary, "summary_headline")->text(), "Anna wins the match");
    EXPECT_EQ(child<QLabel>(summary, "summary_match")->text(), "301 \u00b7 double out \u00b7 first to 2 legs");
    EXPECT_EQ(shown_teams(summary), (QStringList{"Anna", "Ben"}));
    // Worked out by hand in the engine's statistics test: Anna 883 points in 27 darts, 863 in
    // her first 24 (nine a leg at most), 2 legs in 8 darts at a finish; Ben 762 in 22 (his visit
    // ended with Player Change after two darts counts three), 742 in his first 21, 1 in 3.
    const std::map<QString, QStringList> expected{
        {"Legs", {"2", "1"}},
        {"Three-dart average", {"98.11", "103.91"}},
        {"First-9 average", {"107.88", "106.00"}},
        {"Checkout percentage", {"25.0% (2/8)", "33.3% (1/3)"}},
        {"100+", {"2", "0"}},
        {"140+", {"1", "1"}},
        {"180", {"2", "2"}},
        {"Highest finish", {"124", "20"}},
        {"Fewest darts in a leg won", {"6", "10"}},
        {"Marks per round", {kDash, kDash}},
    };
    // Because the whole map is compared, an extra row such as Sets would fail the test too.
    EXPECT_EQ(shown_rows(summary), expected) << "no Sets row in a match without sets";
    // Row 9 is Marks per round. Its dash is read to a screen reader as "none" instead of a symbol.
    EXPECT_EQ(table(summary)->item(9, 0)->data(Qt::AccessibleTextRole).toString(), "none");
}

MatchRecord cricket_in_sets() {
    MatchRecord record;
    record.settings.game = GameType::Cricket;
    record.settings.teams = 3;
    record.settings.names = {"Anna", "Ben", "Cleo", "Team 4"};
    record.settings.cricket = CricketVariant::CutThroat;
    // One leg a set and two sets to win, so Cleo's two leg wins are also two sets.
    record.settings.legs_to_win_set = 1;
    record.settings.sets_to_win_match = 2;
    const Dart t20 = Dart::treble(20);
    // The last number of each visit is the darts it counts. Cleo's marks per round: 9 + 2 = 11
    // marks over 3 + 1 = 4 darts, times 3, is 8.25.
    record.legs = {
        // Anna and Ben end their visits with Player Change: three darts each.
        leg(1, 1, 1, 3, {Visit{1, 0, {{t20, 0, 3}, {Dart::miss(), 0, 0}}, false, false, 3},
                         Visit{2, 0, {{Dart::single(19), 0, 1}}, false, false, 3},
                         Visit{3, 0, {{t20, 0, 3}, {t20, 0, 3}, {t20, 0, 3}}, false, true, 3}}),
        leg(2, 1, 2, 3, {Visit{2, 0, {{Dart::miss(), 0, 0}}, false, false, 3},
                         Visit{3, 0, {{Dart::double_bull(), 0, 2}}, false, true, 1}}),
    };
    // winner counts teams from 1, so 3 is Cleo.
    record.winner = 3;
    return record;
}

// A leg played through the match with Player Change after one dart and before any dart, a bust
// and a checkout on the second dart: every visit that did not win counts three darts. The
// figures are worked out by hand in whole_visits_match.h.
TEST(MatchSummary, CountsEveryVisitThatDidNotWinAsThreeDarts) {
    const MatchPlay play = quendel::testing::whole_visits_match();
    MatchFigures figures;
    // Teams are counted from 1 in play but stored from 0 in the figures array.
    for (int team = 1; team <= kMaxTeams; ++team) figures.teams[team - 1] = play.match_figures(team);
    MatchSummary summary(play.record(), figures);
    show_and_shoot(summary, "summary-whole-visits");

    EXPECT_EQ(child<QLabel>(summary, "summary_headline")->text(), "Anna wins the match");
    const std::map<QString, QStringList> expected{
        {"Legs", {"1", "0"}},
        {"Three-dart average", {"64.50", "62.75"}},    // 301 in 14 darts, 251 in 12
        {"First-9 average", {"87.00", "83.67"}},       // 261 and 251 in nine darts
        {"Checkout percentage", {"25.0% (1/4)", "0.0% (0/5)"}},
        {"100+", {"0", "0"}},
        {"140+", {"0", "0"}},
        {"180", {"1", "1"}},
        {"Highest finish", {"40", kDash}},
        {"Fewest darts in a leg won", {"14", kDash}},
        {"Marks per round", {kDash, kDash}},
    };
    EXPECT_EQ(shown_rows(summary), expected);
    EXPECT_EQ(figures, match_figures(play.record())) << "the figures as played equal those of the account";
}

TEST(MatchSummary, CricketInSetsShowsSetsAndMarksAndNoFiguresOfTheCountdownGames) {
    const MatchRecord record = cricket_in_sets();
    MatchSummary summary(record, match_figures(record));
    show_and_shoot(summary, "summary-cricket-sets");

    EXPECT_EQ(child<QLabel>(summary, "summary_headline")->text(), "Cleo wins the match");
    EXPECT_EQ(child<QLabel>(summary, "summary_match")->text(),
              "Cricket \u00b7 cut-throat \u00b7 first to 2 sets of 1 leg");
    EXPECT_EQ(shown_teams(summary), (QStringList{"Anna", "Ben", "Cleo"}));
    const QStringList none{kDash, kDash, kDash};
    const std::map<QString, QStringList> expected{
        {"Sets", {"0", "0", "2"}},
        {"Legs", {"0", "0", "2"}},
        {"Three-dart average", none},
        {"First-9 average", none},
        {"Checkout percentage", none},
        {"100+", none},
        {"140+", none},
        {"180", none},
        {"Highest finish", none},
        {"Fewest darts in a leg won", {kDash, kDash, "1"}},
        {"Marks per round", {"3.00", "0.50", "8.25"}},  // 3 in 3 darts, 1 in 6, 11 in 4
    };
    EXPECT_EQ(shown_rows(summary), expected);
}

TEST(MatchSummary, ButtonsSayWhatThePlayersChoseAndCloseTheWindow) {
    const MatchRecord record = anna_v_ben();
    struct Case {
        const char* button;
        int new_match, setup;
    };
    // Each button emits at most its own one signal, and every button hides the window. Close emits
    // nothing.
    for (const Case& c : {Case{"summary_new_match", 1, 0}, Case{"summary_setup", 0, 1}, Case{"summary_close", 0, 0}}) {
        SCOPED_TRACE(c.button);
        MatchSummary summary(record, match_figures(record));
        QSignalSpy new_match(&summary, &MatchSummary::new_match_requested);
        QSignalSpy setup(&summary, &MatchSummary::setup_requested);
        summary.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&summary));
        // A mouse click on a push button is handled synchronously, so the counts can be checked
        // straight away.
        QTest::mouseClick(child<QPushButton>(summary, c.button), Qt::LeftButton);
        EXPECT_EQ(new_match.count(), c.new_match);
        EXPECT_EQ(setup.count(), c.setup);
        EXPECT_FALSE(summary.isVisible());
    }
}

TEST(MatchSummary, KeysReachEveryButtonAndEscapeCloses) {
    const MatchRecord record = anna_v_ben();
    MatchSummary summary(record, match_figures(record));
    QSignalSpy new_match(&summary, &MatchSummary::new_match_requested);
    QSignalSpy setup(&summary, &MatchSummary::setup_requested);
    summary.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&summary));

    // The table, then the buttons in the order they stand.
    QWidget* next = table(summary);
    // Walks the focus chain from the table, skipping widgets that take no focus. It must reach the
    // table again after Close, so the chain has just these four stops.
    for (const char* name : {"summary_new_match", "summary_setup", "summary_close", "summary_table"}) {
        next = next->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName(), name);
    }
    EXPECT_TRUE(child<QPushButton>(summary, "summary_new_match")->isDefault()) << "Return starts the next match";
    EXPECT_EQ(child<QPushButton>(summary, "summary_new_match")->shortcut(), QKeySequence("Alt+N"));
    EXPECT_EQ(child<QPushButton>(summary, "summary_setup")->shortcut(), QKeySequence("Alt+S"));
    EXPECT_EQ(child<QPushButton>(summary, "summary_close")->shortcut(), QKeySequence("Alt+C"));

    // An access key clicks its button as a click looks: pressed, and let go a moment later.
    QTest::keyClick(&summary, Qt::Key_S, Qt::AltModifier);
    // Waited for, because the access key's click completes a moment after the key.
    EXPECT_TRUE(QTest::qWaitFor([&] { return setup.count() == 1; }, 2000));
    EXPECT_FALSE(summary.isVisible());

    // The same window is shown again after hiding, and the spies keep their counts.
    summary.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&summary));
    // Escape closes the window without emitting either signal.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(summary.isVisible());
    EXPECT_EQ(new_match.count(), 0);
    EXPECT_EQ(setup.count(), 1) << "Escape only closes";
}

TEST(MatchSummary, EveryControlHasANameAScreenReaderReads) {
    const MatchRecord record = anna_v_ben();
    MatchSummary summary(record, match_figures(record));
    for (QWidget* widget : summary.findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLabel*>(widget) &&
            !qobject_cast<QTableWidget*>(widget)) {
            continue;
        }
        // The table's headers, viewport and scroll bars are children of it too, and are skipped.
        if (widget != table(summary) && table(summary)->isAncestorOf(widget)) continue;  // the table's own parts
        EXPECT_FALSE(widget->objectName().isEmpty()) << widget->metaObject()->className();
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    }
}

// Four teams of 24-character names, the widest a name can be, in a long match of sets.
MatchRecord four_long_names() {
    MatchRecord record;
    record.settings.game = GameType::Game501;
    record.settings.teams = 4;
    // Names of up to 24 characters, with W and M among the widest letters.
    record.settings.names = {"WWWWWWWWWWWWWWWWWWWWWWWW", "Maximilian Oberhausener", "Anna-Katharina Bergstrom",
                             "MMMMMMMMMMMMMMMMMMMMMMMM"};
    record.settings.out = OutRule::Double;
    record.settings.in = InRule::Master;
    record.settings.legs_to_win_set = 11;
    record.settings.sets_to_win_match = 7;
    for (int set = 1; set <= 7; ++set) {
        for (int number = 1; number <= 11; ++number) {
            // 7 sets of 11 legs each, 77 in all, each won by team 4 in one visit: T20, T20 and the
            // bull make 60 + 60 + 50 = 170.
            record.legs.push_back(leg(set, number, 1, 4, {countdown_visit(4, 170, {Dart::treble(20), Dart::treble(20),
                                                                                 Dart::double_bull()},
                                                                          VisitEnd::WonLeg)}));
        }
    }
    record.winner = 4;
    return record;
}

void expect_nothing_cut(const QWidget& window) {
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo(window) judges visibility relative to the window, so hidden children are
        // skipped whether or not the window itself is on screen.
        if (!widget->isVisibleTo(&window)) continue;
        if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)) {
            // Labels and buttons must have at least their size hint, so no text is cut.
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->objectName().toStdString();
            EXPECT_GE(widget->height(), widget->sizeHint().height()) << widget->objectName().toStdString();
        }
        EXPECT_TRUE(window.rect().contains(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())))
            << widget->objectName().toStdString() << " lies inside the window";
    }
    const QTableWidget* t = table(window);
    // Scroll ranges of 0 mean the table shows every row and column at once.
    EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << "nothing to scroll to";
    EXPECT_EQ(t->verticalScrollBar()->maximum(), 0);
    const QHeaderView* columns = t->horizontalHeader();
    const QHeaderView* rows = t->verticalHeader();
    // Each text measured on its own against the room its cell or heading has.
    for (int column = 0; column < t->columnCount(); ++column) {
        const QString name = t->horizontalHeaderItem(column)->text();
        EXPECT_GE(t->columnWidth(column), columns->sectionSizeHint(column)) << "heading " << column;
        // A heading may be split over lines on '\n'. Each line is measured on its own, and the
        // header must be tall enough for all of them.
        const QStringList lines = name.split('\n');
        for (const QString& line : lines) {
            // GT rather than GE leaves at least one pixel between the text and the column edge.
            EXPECT_GT(t->columnWidth(column), QFontMetrics(columns->font()).horizontalAdvance(line)) << "heading " << column;
        }
        EXPECT_GE(columns->height(), QFontMetrics(columns->font()).lineSpacing() * lines.size()) << "heading " << column;
        for (int row = 0; row < t->rowCount(); ++row) {
            const QModelIndex cell = t->model()->index(row, column);
            // sizeHintForIndex is the room the cell's delegate asks for.
            EXPECT_GE(t->columnWidth(column), t->sizeHintForIndex(cell).width()) << "cell " << row << ", " << column;
            EXPECT_GE(t->rowHeight(row), t->sizeHintForIndex(cell).height()) << "cell " << row << ", " << column;
            EXPECT_GT(t->columnWidth(column), t->fontMetrics().horizontalAdvance(t->item(row, column)->text()));
        }
    }
    for (int row = 0; row < t->rowCount(); ++row) {
        const QString heading = t->verticalHeaderItem(row)->text();
        EXPECT_GT(rows->width(), QFontMetrics(rows->font()).horizontalAdvance(heading)) << "row heading " << row;
        EXPECT_GE(t->rowHeight(row), rows->sectionSizeHint(row)) << "row heading " << row;
    }
    // The viewport must hold the full length of all sections, so nothing lies beyond the visible
    // area.
    EXPECT_GE(t->viewport()->width(), columns->length());
    EXPECT_GE(t->viewport()->height(), rows->length());
}

TEST(MatchSummary, NothingIsCutOffAtTheDefaultSize) {
    for (const MatchRecord& record : {anna_v_ben(), cricket_in_sets(), four_long_names()}) {
        SCOPED_TRACE(record.settings.teams);
        MatchSummary summary(record, match_figures(record));
        // Each picture is named after its team count: 2, 3 and 4.
        show_and_shoot(summary, QString("summary-%1-teams").arg(record.settings.teams));
        expect_nothing_cut(summary);
        EXPECT_GE(summary.width(), summary.sizeHint().width());
        EXPECT_GE(summary.height(), summary.sizeHint().height());
        // Bounds of 1024 by 700, so the summary fits a small screen.
        EXPECT_LE(summary.width(), 1024) << "fits a small screen";
        EXPECT_LE(summary.height(), 700);
    }
}

TEST(MatchSummary, ShowingAnotherMatchFitsTheWindowToIt) {
    const MatchRecord small = anna_v_ben();
    const MatchRecord big = four_long_names();
    MatchSummary summary(small, match_figures(small));
    summary.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&summary));
    // show_match replaces the shown match in a window that is already open. processEvents lets the
    // new layout and size take effect.
    summary.show_match(big, match_figures(big));
    QApplication::processEvents();
    EXPECT_EQ(shown_teams(summary).size(), 4);
    // Team 4 won all 7 sets, and all 77 legs as 7 times 11.
    EXPECT_EQ(shown_rows(summary).at("Sets"), (QStringList{"0", "0", "0", "7"}));
    EXPECT_EQ(shown_rows(summary).at("Legs"), (QStringList{"0", "0", "0", "77"}));
    expect_nothing_cut(summary);
}

}  // namespace

// The statistics window through its real widgets on a real database: the figures, the chart, the
// period, head to head, the matches and their legs (set by set), renaming and merging, deleting
// a match, the export's choice, the window's place on the screen, and records that are empty or
// cannot be opened. With QUENDEL_SHOT_DIR set, the window with data is also saved there as a PNG.
#include <gtest/gtest.h>

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QValueAxis>
#include <QAbstractSpinBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <random>

#include "made_up_matches.h"
#include "match_statistics.h"
#include "quiet_notifier.h"
#include "records_fixture.h"
#include "sets_and_legs.h"
#include "statistics_window/csv_export_choice.h"
#include "statistics_window/statistics_window.h"
#include "show_and_shoot.h"
#include "whole_visits_match.h"

using namespace quendel;

namespace {

// Looks up a widget by object name and records a failure naming it when it is absent. The null is
// still returned, so a caller that uses the result straight away needs the widget to exist.
template <typename T>
T* child(const QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Clicks the button and waits for the question it asks in a box of the window; null (and the
// test failed) when none comes.
QMessageBox* box_after_clicking(const QWidget& window, const char* button) {
    // After the click, qWaitFor keeps the event loop running so the window's slot can open its
    // box. Only a QMessageBox that is a child of the window is found.
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
    QMessageBox* box = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (box = window.findChild<QMessageBox*>()) && box->isVisible(); }, 10000))
        << "no question after " << button;
    // Checked again because a timeout can leave box set to a box that is not shown.
    return box && box->isVisible() ? box : nullptr;
}

// A cell without an item gives an empty string instead of dereferencing null.
QString at(QTableWidget* table, int row, int column) {
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// The figures table's row of that label, in the column (1 all time, 2 the period).
QString figure(const QWidget& window, const QString& label, int column = 1) {
    // Labels in column 0 are searched top to bottom, and the first match wins.
    auto* table = child<QTableWidget>(window, "figures");
    for (int row = 0; row < table->rowCount(); ++row)
        if (at(table, row, 0) == label) return at(table, row, column);
    ADD_FAILURE() << "no figure " << label.toStdString();
    return {};
}

// The chart's series of that name.
QLineSeries* series(const QWidget& window, const char* name) {
    // Series are matched by objectName. qobject_cast gives null when the named series is not a
    // line series.
    for (QAbstractSeries* s : child<QChartView>(window, "chart")->chart()->series())
        if (s->objectName() == name) return qobject_cast<QLineSeries*>(s);
    ADD_FAILURE() << "no series " << name;
    return nullptr;
}

// Two decimals, so 64.5 gives "64.50". An empty optional gives the dash the window itself shows
// for a figure it cannot work out.
QString two(std::optional<double> value) { return value ? QString::number(*value, 'f', 2) : QStringLiteral("\u2013"); }


// Keeps each match exactly as it was written to the records, so expected figures are worked out
// from the same data the window reads.
struct Played {
    MatchKey key;
    MatchRecord match;
};

// Ann's history: 501 matches against Bo and Cy spread over two years, newest first in the list,
// and a Cricket match, recorded by the program's own recording code.
class StatisticsWindowTest : public RecordsTest {
protected:
    void SetUp() override {
        // Writes into the fixture's file at path(). It is closed at the end so each window opens
        // the file on its own.
        ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
        // A fixed seed makes the made-up matches, and so every expected figure, the same on each
        // run.
        std::mt19937 rng(1234);
        // Dates count back from now, so the period tests and this setup work from the same
        // present.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Eight 501 matches. n % 3 == 0 picks Cy (n = 0, 3, 6), and every other n picks Bo (n = 1,
        // 2, 4, 5, 7). That gives Cy 3 matches and Bo 5, counts that later tests rely on.
        const int days_ago[] = {400, 200, 100, 45, 20, 10, 3, 1};
        for (int n = 0; n < int(std::size(days_ago)); ++n) {
            const std::string other = n % 3 == 0 ? "Cy" : "Bo";
            // Odd n puts Ann first as team 1 and even n puts her second, so ann() is needed to
            // find her side. The two calls also differ in their last argument.
            Played p{MatchKey{QString("m%1").arg(n), now.addDays(-days_ago[n])},
                     n % 2 ? made_up::random_501_match(rng, "Ann", other, 2)
                           : made_up::random_501_match(rng, other, "Ann", 3)};
            // Written through the program's own write_match, so the window reads what a played
            // match would leave behind.
            ASSERT_TRUE(db.write_match(p.key, p.match));
            played.push_back(p);
        }
        // The Cricket match is appended last, as played[8], but it started 5 days ago. In the
        // window's newest-first list it therefore comes third, after the matches of 1 and 3 days
        // ago.
        MatchRecord cricket = scripted_cricket_match();
        // Ann takes the first seat; the other names stay as the scripted match has them.
        cricket.settings.names[0] = "Ann";
        Played c{MatchKey{"cricket", now.addDays(-5)}, cricket};
        ASSERT_TRUE(db.write_match(c.key, c.match));
        played.push_back(c);
        // Closed before any window opens the same file.
        db.close();
    }

    // Ann's team in a match.
    static int ann(const MatchRecord& match) {
        // Teams are numbered from 1 while names are indexed from 0. A result of 0 means Ann is not
        // in the match.
        for (int t = 1; t <= match.settings.teams; ++t)
            if (match.settings.names[std::size_t(t - 1)] == "Ann") return t;
        return 0;
    }

    // The match statistics of Ann's matches that pass the test, each game apart.
    struct Expected {
        int matches = 0, won = 0, legs = 0;
        TeamFigures countdown, cricket;
    };
    // With an empty take every match counts. Figures are summed separately for Cricket and for the
    // countdown games, because the window's three-dart figures come from one kind and marks per
    // round from the other.
    Expected expected(const std::function<bool(const Played&)>& take = {}) const {
        Expected e;
        for (const Played& p : played) {
            if (take && !take(p)) continue;
            const int team = ann(p.match);
            ++e.matches;
            // The bool adds 1 only when the match's winner is Ann's team.
            e.won += p.match.winner == team;
            e.legs += int(p.match.legs.size());
            const TeamFigures f = match_figures(p.match).team(team);
            (p.match.settings.game == GameType::Cricket ? e.cricket : e.countdown) += f;
        }
        return e;
    }

    RecordsDatabase db;
    // For the 501 matches the index equals SetUp's n; the Cricket match is at index 8.
    std::vector<Played> played;  // oldest first
    // Stands in for the program's notifier: tests read the questions and messages it was given and
    // set the answer it returns.
    QuietNotifier notifier;
};

TEST_F(StatisticsWindowTest, ShowsThePlayersFiguresAsTheMatchStatisticsWorkThemOut) {
    StatisticsWindow window(path(), notifier);
    auto* player = child<QComboBox>(window, "player");
    // Ann, Bo and Cy plus the Cricket match's other two players.
    EXPECT_EQ(player->count(), 5);  // Ann, Bo, Cy and the Cricket match's other two
    // show_player returns false for a name not in the records, as the rename test shows.
    ASSERT_TRUE(window.show_player("Ann"));
    show_and_shoot(window, "statistics-window");
    EXPECT_EQ(window.windowTitle(), "Quendel Statistics");
    EXPECT_FALSE(child<QLabel>(window, "message")->isVisible());

    // With no period chosen, column 1 holds the all-time figures for every one of Ann's matches.
    const Expected e = expected();
    EXPECT_EQ(figure(window, "Matches played"), QString::number(e.matches));
    EXPECT_EQ(figure(window, "Matches won"), QString::number(e.won));
    EXPECT_EQ(figure(window, "Legs played"), QString::number(e.legs));
    EXPECT_EQ(figure(window, "Legs won"), QString::number(e.countdown.legs_won + e.cricket.legs_won));
    EXPECT_EQ(figure(window, "Three-dart average"), two(e.countdown.three_dart_average()));
    EXPECT_EQ(figure(window, "First-9 average"), two(e.countdown.first_nine_average()));
    // Only the start is compared, because the figure goes on with the count in brackets, as "25.0%
    // (1/4)" in the next test shows.
    EXPECT_TRUE(figure(window, "Checkout percentage")
                    .startsWith(QString::number(*e.countdown.checkout_percentage(), 'f', 1) + "%"));
    EXPECT_EQ(figure(window, "100+"), QString::number(e.countdown.visits_100));
    EXPECT_EQ(figure(window, "140+"), QString::number(e.countdown.visits_140));
    EXPECT_EQ(figure(window, "180"), QString::number(e.countdown.visits_180));
    EXPECT_EQ(figure(window, "Highest finish"), QString::number(e.countdown.highest_finish));
    EXPECT_EQ(figure(window, "Best leg (darts)"), QString::number(e.countdown.fewest_darts_won));
    EXPECT_EQ(figure(window, "Marks per round (Cricket)"), two(e.cricket.marks_per_round()));
    // Guards that both kinds of game really contributed; otherwise the comparisons above could
    // pass on zeros.
    EXPECT_GT(e.countdown.darts, 0);
    EXPECT_GT(e.cricket.marks, 0);
}

// The leg with Player Change after one dart and before any dart, a bust and a checkout on the
// second dart, played through the match and recorded: every visit that did not win is three
// darts in the window too (the figures worked out by hand in whole_visits_match.h).
TEST(StatisticsWindowWholeVisits, ShowsEveryVisitThatDidNotWinAsThreeDarts) {
    // Its own temporary database rather than the fixture's, so this one match is all the window
    // sees.
    QTemporaryDir dir;
    const QString path = dir.filePath("quendel.sqlite");
    {
        RecordsDatabase db;
        ASSERT_EQ(db.open(path), RecordsAccess::ReadWrite);
        // The inner scope closes the database before the window opens the file.
        ASSERT_TRUE(db.write_match(key_at("whole-visits", "2026-12-01T20:00:00.000Z"),
                                   quendel::testing::whole_visits_match().record()));
    }
    QuietNotifier notifier;
    StatisticsWindow window(path, notifier);
    // The window gives points per dart times three: 301 ÷ 14 × 3 = 64.50, and the first nine darts
    // give 261 ÷ 9 × 3 = 87.00. Ben won no leg, so his best leg is the dash.
    const struct {
        const char* player;
        QString average, first_nine, checkout, best_leg;
    } rows[] = {
        {"Anna", "64.50", "87.00", "25.0% (1/4)", "14"},  // 301 in 14 darts, 261 in 9; 1 leg in 4 at a double
        {"Ben", "62.75", "83.67", "0.0% (0/5)", "\u2013"},  // 251 in 12 darts and in 9; 5 at a finish
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.player);
        // Both players are shown one after the other in the same window, so each row also checks
        // that the second player's figures replace the first's.
        ASSERT_TRUE(window.show_player(row.player));
        EXPECT_EQ(figure(window, "Three-dart average"), row.average);
        EXPECT_EQ(figure(window, "First-9 average"), row.first_nine);
        EXPECT_EQ(figure(window, "Checkout percentage"), row.checkout);
        EXPECT_EQ(figure(window, "Best leg (darts)"), row.best_leg);
    }
}

TEST_F(StatisticsWindowTest, ChartsEveryMatchsAverageWithItsRunningAverageOldestFirst) {
    StatisticsWindow window(path(), notifier);
    ASSERT_TRUE(window.show_player("Ann"));
    QLineSeries* average = series(window, "average");
    QLineSeries* running = series(window, "running_average");
    ASSERT_TRUE(average && running);
    // The running value is the average of the summed figures so far, not the mean of the per-match
    // averages.
    TeamFigures so_far;
    std::size_t point = 0;
    for (const Played& p : played) {
        // A Cricket match gets no point and no number, so point counts only countdown matches.
        if (p.match.settings.game == GameType::Cricket) continue;  // no three-dart average
        const TeamFigures f = match_figures(p.match).team(ann(p.match));
        so_far += f;
        ASSERT_LT(int(point), average->count());
        // Match numbers on the x axis start at 1.
        EXPECT_EQ(average->at(int(point)).x(), double(point + 1));  // the match's number
        EXPECT_DOUBLE_EQ(average->at(int(point)).y(), *f.three_dart_average());
        EXPECT_DOUBLE_EQ(running->at(int(point)).y(), *so_far.three_dart_average());
        ++point;
    }
    // The chart has no points beyond the countdown matches.
    EXPECT_EQ(average->count(), int(point));
    EXPECT_EQ(running->count(), int(point));
}

// Without its chart library (missing, or a file that is not Quendel's) the window says so where
// the chart would be, and shows everything else as ever.
TEST_F(StatisticsWindowTest, WithoutItsChartLibraryTheWindowSaysSoAndShowsTheRest) {
    // The fourth constructor argument lists where to look for the chart library. The first case
    // names a file in a directory that does not exist; the second names a real shared library that
    // is not the chart library.
    const struct {
        QString library;
        QString reason_begins;
    } cases[] = {
        {"/nonexistent/quendel/libquendel_charts.so",
         "The chart cannot be shown: its library libquendel_charts.so is not in /nonexistent/quendel"},
        {"/usr/lib/x86_64-linux-gnu/libm.so.6",
         "The chart cannot be shown: /usr/lib/x86_64-linux-gnu/libm.so.6 is not Quendel's chart library"},
    };
    for (const auto& c : cases) {
        StatisticsWindow window(path(), notifier, nullptr, {c.library});
        ASSERT_TRUE(window.show_player("Ann"));
        // When the chart cannot be made, the name "chart" belongs to a label holding the reason.
        auto* missing = child<QLabel>(window, "chart");
        EXPECT_TRUE(missing->text().startsWith(c.reason_begins)) << missing->text().toStdString();
        EXPECT_EQ(figure(window, "Matches played"), QString::number(expected().matches)) << c.library.toStdString();
        EXPECT_GT(child<QTableWidget>(window, "matches")->rowCount(), 0) << c.library.toStdString();
    }
}

TEST_F(StatisticsWindowTest, ThePeriodNarrowsTheFiguresAndTheChartButNotAllTime) {
    StatisticsWindow window(path(), notifier);
    ASSERT_TRUE(window.show_player("Ann"));
    auto* period = child<QComboBox>(window, "period");
    auto* from = child<QDateEdit>(window, "period_from");
    auto* to = child<QDateEdit>(window, "period_to");
    QLineSeries* average = series(window, "average");
    // Local time, because the expected period boundaries are compared by local date.
    const QDateTime now = QDateTime::currentDateTime();
    // The date edits take input only for the custom range.
    EXPECT_FALSE(from->isEnabled());

    struct Case {
        int index;
        std::function<bool(const Played&)> take;
    };
    // Index 1 takes the last 30 days counting today (date ≥ today − 29); index 2 takes the
    // calendar year; index 0 takes all time. Index 0 runs last, so the window ends on all time.
    const Case cases[] = {
        {1, [&](const Played& p) { return p.key.started.toLocalTime().date() >= now.date().addDays(-29); }},
        {2, [&](const Played& p) { return p.key.started.toLocalTime().date().year() == now.date().year(); }},
        {0, [](const Played&) { return true; }},
    };
    auto* figures = child<QTableWidget>(window, "figures");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Setting the index alone must refresh the window; no other call is made.
        period->setCurrentIndex(c.index);
        // Over all time one column, headed so; over a period a second one, headed as the period is.
        EXPECT_EQ(figures->horizontalHeaderItem(1)->text(), "All time");
        // Column 2 is hidden over all time and shown for any period.
        EXPECT_EQ(figures->isColumnHidden(2), c.index == 0);
        if (c.index != 0) {
            EXPECT_EQ(figures->horizontalHeaderItem(2)->text(), period->currentText());
        }
        const Expected e = expected(c.take);
        EXPECT_EQ(figure(window, "Matches played", 2), QString::number(e.matches));
        EXPECT_EQ(figure(window, "Three-dart average", 2), two(e.countdown.three_dart_average()));
        // Column 1 stays the all-time figure whatever period is chosen.
        EXPECT_EQ(figure(window, "Matches played", 1), QString::number(expected().matches));
        int countdown = 0;
        // The bool adds 0 or 1, so this counts the countdown matches in the period, which is the
        // number of chart points.
        for (const Played& p : played) countdown += c.take(p) && p.match.settings.game != GameType::Cricket;
        EXPECT_EQ(average->count(), countdown);
    }

    // Index 3 is the custom range.
    period->setCurrentIndex(3);  // between two dates, both days included
    EXPECT_TRUE(from->isEnabled());
    // played[3] is 45 days ago and played[5] is 10 days ago. With both ends included that takes
    // played[3], [4] and [5]; the Cricket match, 5 days ago, falls after the end.
    from->setDate(played[3].key.started.toLocalTime().date());
    to->setDate(played[5].key.started.toLocalTime().date());
    EXPECT_EQ(figure(window, "Matches played", 2), "3");  // 45, 20 and 10 days ago
    EXPECT_EQ(average->count(), 3);
    const QString heading = figures->horizontalHeaderItem(2)->text();
    EXPECT_EQ(heading, from->date().toString("yyyy-MM-dd") + " \u2013 " + to->date().toString("yyyy-MM-dd"));
    // The 6 pixels are the same allowance the cell check below uses around the text.
    EXPECT_LE(figures->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 6, figures->columnWidth(2));
}

// A player shown after another has only their own points, and the chart looks as it does when
// that player is shown first: one with no 301 or 501 match, one with a single match, one with many.
TEST_F(StatisticsWindowTest, TheChartKeepsNoPointOfThePlayerShownBefore) {
    // A match between Dee and Eve gives Dee exactly one chart point.
    ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
    std::mt19937 rng(8);
    ASSERT_TRUE(db.write_match(MatchKey{"dee", QDateTime::currentDateTimeUtc()},
                               made_up::random_501_match(rng, "Dee", "Eve")));
    db.close();
    const struct {
        std::string name;
        int points;
    } cases[] = {{kLineBreak, 0}, {"Dee", 1}, {"Bo", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsWindow switched(path(), notifier);
        StatisticsWindow fresh(path(), notifier);
        // Both windows are shown and exposed so their charts are laid out at the same size and
        // their grabs can be compared.
        for (StatisticsWindow* window : {&switched, &fresh}) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        ASSERT_TRUE(switched.show_player("Ann"));
        ASSERT_GT(series(switched, "average")->count(), 1);
        // Lets Ann's chart be processed before switching, so any points left from her would show
        // up in the grab.
        QCoreApplication::processEvents();
        ASSERT_TRUE(switched.show_player(QString::fromStdString(c.name)));
        ASSERT_TRUE(fresh.show_player(QString::fromStdString(c.name)));
        for (const char* name : {"average", "running_average"})
            EXPECT_EQ(series(switched, name)->count(), c.points) << name;
        auto* switched_chart = child<QChartView>(switched, "chart");
        auto* fresh_chart = child<QChartView>(fresh, "chart");
        ASSERT_EQ(switched_chart->size(), fresh_chart->size());
        // Polled because the chart may still repaint after show_player returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return switched_chart->grab().toImage() == fresh_chart->grab().toImage(); }, 10000));
    }
}

// The match axis is labelled with whole match numbers, never one twice, a handful at most, over
// any count of matches.
TEST_F(StatisticsWindowTest, TheMatchAxisLabelsEachNumberOnce) {
    QString error;
    // Built straight from the library, outside any window.
    std::unique_ptr<AverageChart> chart = make_average_chart(chart_library_places(), &error);
    ASSERT_TRUE(chart) << error.toStdString();
    // The unique_ptr takes the chart's widget so it is deleted when the test ends.
    const std::unique_ptr<QWidget> owner(chart->widget());  // laid out nowhere
    auto* view = qobject_cast<QChartView*>(owner.get());
    ASSERT_NE(view, nullptr);
    auto axes = view->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    auto* axis = qobject_cast<QValueAxis*>(axes[0]);
    ASSERT_NE(axis, nullptr);
    // The counts cover none, one, a few and thousands of matches.
    for (int matches : {0, 1, 2, 8, 9, 23, 160, 2400}) {
        SCOPED_TRACE(matches);
        AverageChartData data;
        // x is the match number from 1; y is any value.
        for (int n = 1; n <= matches; ++n) data.averages.append({double(n), 50});
        data.matches = matches;
        chart->show(data);
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        EXPECT_EQ(axis->min(), 0.5);
        // The axis runs half a match beyond each end. With no matches it still spans 0.5 to 1.5.
        EXPECT_EQ(axis->max(), std::max(matches, 1) + 0.5);
        QStringList labels;
        // Walks the ticks from the anchor by the interval, keeps those inside the range and
        // formats them as the axis does. With 2 matches the range is 0.5 to 2.5 and at least 2
        // labels are required, which forces an interval of 1.
        for (double x = axis->tickAnchor(); x <= axis->max(); x += axis->tickInterval())
            if (x >= axis->min()) labels << QString::asprintf(axis->labelFormat().toLatin1(), x);
        // removeDuplicates returns how many it removed, so 0 means every label appears once.
        EXPECT_EQ(labels.removeDuplicates(), 0);
        // At least min(max(matches, 1), 4) labels: 2 matches need 2 labels, and 160 need 4.
        EXPECT_GE(labels.size(), std::min(std::max(matches, 1), 4));
        EXPECT_LE(labels.size(), 9);
        // The interval must be a whole number of matches.
        EXPECT_EQ(axis->tickInterval(), std::round(axis->tickInterval()));
    }
}

TEST_F(StatisticsWindowTest, HeadToHeadCountsOnlyTheMatchesAgainstTheOpponent) {
    StatisticsWindow window(path(), notifier);
    ASSERT_TRUE(window.show_player("Ann"));
    auto* opponent = child<QComboBox>(window, "opponent");
    QStringList met;
    for (int i = 0; i < opponent->count(); ++i) met << opponent->itemText(i);
    // The opponent list also holds the names the Cricket match gives Ann's other opponents,
    // kQuotes and kLineBreak.
    EXPECT_EQ(met, QStringList({QString::fromStdString(kQuotes), "Bo", "Cy", QString::fromStdString(kLineBreak)}));
    opponent->setCurrentIndex(opponent->findText("Cy"));
    int matches = 0, ann_won = 0, cy_won = 0;
    TeamFigures ann_figures, cy_figures;
    for (const Played& p : played) {
        // Cy appears only in two-sided 501 matches, as team 1 or team 2.
        if (p.match.settings.names[0] != "Cy" && p.match.settings.names[1] != "Cy") continue;
        ++matches;
        const int team = ann(p.match);
        ann_won += p.match.winner == team;
        // In a two-team match 3 − team is the other side: team 1 gives 2, and team 2 gives 1.
        cy_won += p.match.winner == 3 - team;
        ann_figures += match_figures(p.match).team(team);
        cy_figures += match_figures(p.match).team(3 - team);
    }
    // Cy played Ann in SetUp's matches n = 0, 3 and 6.
    ASSERT_EQ(matches, 3);
    // Page 1 is head to head.
    child<QTabWidget>(window, "pages")->setCurrentIndex(1);
    show_and_shoot(window, "statistics-head-to-head");
    auto* table = child<QTableWidget>(window, "head_to_head");
    EXPECT_EQ(child<QLabel>(window, "head_to_head_line")->text(),
              QString("3 matches (all time): %1 won, %2 lost").arg(ann_won).arg(cy_won));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Ann");
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Cy");
    // Row 0 is matches won, row 1 is legs won and row 2 is the three-dart average; column 1 is Ann
    // and column 2 is the opponent.
    EXPECT_EQ(QStringList({at(table, 0, 0), at(table, 0, 1), at(table, 0, 2)}),
              QStringList({"Matches won", QString::number(ann_won), QString::number(cy_won)}));
    EXPECT_EQ(QStringList({at(table, 1, 1), at(table, 1, 2)}),
              QStringList({QString::number(ann_figures.legs_won), QString::number(cy_figures.legs_won)}));
    EXPECT_EQ(QStringList({at(table, 2, 1), at(table, 2, 2)}),
              QStringList({two(ann_figures.three_dart_average()), two(cy_figures.three_dart_average())}));
}

TEST_F(StatisticsWindowTest, ListsTheMatchesNewestFirstEachWithItsLegs) {
    StatisticsWindow window(path(), notifier);
    ASSERT_TRUE(window.show_player("Ann"));
    auto* matches = child<QTableWidget>(window, "matches");
    auto* legs = child<QTableWidget>(window, "legs");
    ASSERT_EQ(matches->rowCount(), int(played.size()));
    // Newest first: 1 and 3 days ago, then the Cricket match of 5 days ago.
    EXPECT_EQ(at(matches, 0, 0), played[7].key.started.toLocalTime().toString("yyyy-MM-dd HH:mm"));
    EXPECT_EQ(at(matches, 2, 1), "Cut-throat Cricket");
    EXPECT_EQ(at(matches, 0, 1), "501");
    // Row 8 is the oldest match, played[0], which n = 0 set against Cy.
    EXPECT_EQ(at(matches, 8, 2), "Cy");
    const MatchRecord& newest = played[7].match;
    const int team = ann(newest);
    // The result column gives Ann's outcome and the legs won on each side.
    EXPECT_EQ(at(matches, 0, 3), QString("%1 %2\u2013%3")
                                     .arg(newest.winner == team ? "Won" : "Lost")
                                     .arg(match_figures(newest).team(team).legs_won)
                                     .arg(match_figures(newest).team(3 - team).legs_won));
    EXPECT_EQ(at(matches, 0, 4), two(match_figures(newest).team(team).three_dart_average()));

    // The legs table follows the selected match, with one row per leg for a match played without
    // sets.
    auto expect_legs = [&](const MatchRecord& match) {
        ASSERT_EQ(legs->rowCount(), int(match.legs.size()));
        for (int l = 0; l < int(match.legs.size()); ++l) {
            const LegRecord& leg = match.legs[std::size_t(l)];
            // Each leg is worked out with the rules of its own match.
            const TeamFigures f = leg_figures(leg, match.settings.leg_rules()).team(ann(match));
            EXPECT_EQ(at(legs, l, 0), QString("Leg %1").arg(leg.leg_number));
            EXPECT_EQ(at(legs, l, 2), QString::fromStdString(match.settings.names[std::size_t(leg.winner - 1)]));
            EXPECT_EQ(at(legs, l, 3), QString::number(f.darts));
        }
    };
    expect_legs(newest);
    // Changing the current cell alone must refill the legs table.
    matches->setCurrentCell(8, 0);  // the oldest
    expect_legs(played[0].match);
    matches->setCurrentCell(2, 0);
    expect_legs(played[8].match);
    // Cricket legs are given in marks per round instead of a three-dart average.
    EXPECT_TRUE(at(legs, 0, 4).endsWith("MPR"));
}

TEST_F(StatisticsWindowTest, PlayersWhoMetAreNotMergedAndTheWindowSaysWhy) {
    RecordsDatabase check;
    // A separate read-only connection, opened before the window, is used afterwards to see that
    // the counts did not move.
    ASSERT_NE(check.open(path(), RecordsDatabase::Mode::ReadOnly), RecordsAccess::Closed);
    const int ann_matches = check.find_player("Ann")->matches, bo_matches = check.find_player("Bo")->matches;
    // Every one of Bo's 5 matches was against Ann, so merging Bo into Ann would put one player on
    // both sides.
    ASSERT_EQ(bo_matches, 5);
    StatisticsWindow window(path(), notifier);
    ASSERT_TRUE(window.show_player("Bo"));
    auto* into = child<QComboBox>(window, "merge_into");
    into->setCurrentIndex(into->findText("Ann"));
    QTest::mouseClick(child<QPushButton>(window, "merge"), Qt::LeftButton);
    // The refusal comes as a message, before any yes-or-no question is asked.
    EXPECT_TRUE(notifier.questions.empty()) << "refused before it is asked";
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0], "\u201cBo\u201d cannot be merged into \u201cAnn\u201d: they played against each other "
                                    "in " + std::to_string(bo_matches) + " matches, and one player cannot be on both "
                                    "sides of a match.");
    // Bo still exists after the refusal.
    EXPECT_TRUE(window.show_player("Bo"));
    EXPECT_EQ(check.find_player("Ann")->matches, ann_matches);
    EXPECT_EQ(check.find_player("Bo")->matches, bo_matches);
}

TEST_F(StatisticsWindowTest, RenamesAndMergesOnlyWhenTheAnswerIsYes) {
    StatisticsWindow window(path(), notifier);
    auto* player = child<QComboBox>(window, "player");
    ASSERT_TRUE(window.show_player("Bo"));
    // Page 2 holds the rename and merge controls.
    child<QTabWidget>(window, "pages")->setCurrentIndex(2);
    show_and_shoot(window, "statistics-change-player");
    child<QLineEdit>(window, "new_name")->setText("Bob");

    // The notifier answers no to the question that follows.
    notifier.answer = false;
    QTest::mouseClick(child<QPushButton>(window, "rename"), Qt::LeftButton);
    ASSERT_EQ(notifier.questions.size(), 1u);
    EXPECT_NE(notifier.questions[0].find("Rename \u201cBo\u201d to \u201cBob\u201d?"), std::string::npos);
    // After the no, the old name still shows and the new one does not exist.
    EXPECT_TRUE(window.show_player("Bo"));
    EXPECT_FALSE(window.show_player("Bob"));

    notifier.answer = true;
    child<QLineEdit>(window, "new_name")->setText("Bob");
    QTest::mouseClick(child<QPushButton>(window, "rename"), Qt::LeftButton);
    EXPECT_EQ(player->currentText(), "Bob");
    EXPECT_FALSE(window.show_player("Bo"));
    {
        RecordsDatabase check;
        ASSERT_NE(check.open(path(), RecordsDatabase::Mode::ReadOnly), RecordsAccess::Closed);
        EXPECT_TRUE(check.find_player("Bob"));
        EXPECT_FALSE(check.find_player("Bo"));
    }

    // Cy's matches go to Bob.
    ASSERT_TRUE(window.show_player("Cy"));
    auto* into = child<QComboBox>(window, "merge_into");
    into->setCurrentIndex(into->findText("Bob"));
    notifier.answer = false;
    QTest::mouseClick(child<QPushButton>(window, "merge"), Qt::LeftButton);
    // Three questions in all: the two renames and now this merge.
    ASSERT_EQ(notifier.questions.size(), 3u);
    EXPECT_NE(notifier.questions[2].find("Merge \u201cCy\u201d into \u201cBob\u201d?"), std::string::npos);
    EXPECT_TRUE(window.show_player("Cy"));

    notifier.answer = true;
    // Bob (formerly Bo) and Cy never played each other, so this merge is allowed.
    QTest::mouseClick(child<QPushButton>(window, "merge"), Qt::LeftButton);
    EXPECT_FALSE(window.show_player("Cy"));
    EXPECT_EQ(player->currentText(), "Bob");
    // 8 matches: Bob's 5 plus Cy's 3.
    EXPECT_EQ(figure(window, "Matches played"), "8");
    EXPECT_TRUE(notifier.messages.empty());

    // A name another player has is refused, with the reason.
    child<QLineEdit>(window, "new_name")->setText("Ann");
    // A name taken by another player is refused with a message, not asked about.
    QTest::mouseClick(child<QPushButton>(window, "rename"), Qt::LeftButton);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].find("another player is called Ann"), std::string::npos);
    EXPECT_EQ(player->currentText(), "Bob");
}

TEST_F(StatisticsWindowTest, ReloadShowsAMatchRecordedSince) {
    StatisticsWindow window(path(), notifier);
    ASSERT_TRUE(window.show_player("Ann"));
    // A new match is written after the window has loaded, so only reload() can bring it into view.
    ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
    std::mt19937 rng(5);
    ASSERT_TRUE(db.write_match(MatchKey::make_new(), made_up::random_501_match(rng, "Ann", "Dee")));
    window.reload();
    // reload() keeps the player that was shown.
    EXPECT_EQ(child<QComboBox>(window, "player")->currentText(), "Ann");
    EXPECT_EQ(figure(window, "Matches played"), QString::number(played.size() + 1));
    EXPECT_EQ(child<QTableWidget>(window, "matches")->rowCount(), int(played.size() + 1));
}

TEST_F(StatisticsWindowTest, EveryControlIsNamedHasItsOwnKeyAndFitsAtTheDefaultSize) {
    StatisticsWindow window(path(), notifier);
    ASSERT_TRUE(window.show_player("Ann"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList keys;
    auto key_of = [](const QString& text) {
        // The character after '&' is the key, lower-cased so that 'A' and 'a' count as one.
        const int amp = int(text.indexOf('&'));
        return amp >= 0 && amp + 1 < text.size() ? text.at(amp + 1).toLower() : QChar();
    };
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QChar key = key_of(label->text());
        // Labels without a key are skipped. A label with a key needs a buddy, or its key would
        // move focus nowhere.
        if (key.isNull()) continue;
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        keys << key;
    }
    // Buttons, check boxes and tabs are added even without a key. A keyless one adds a
    // one-character null string, so two of them would count as a duplicate; each must therefore
    // carry its own key.
    for (QPushButton* button : window.findChildren<QPushButton*>()) keys << key_of(button->text());
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) keys << key_of(box->text());
    auto* pages = child<QTabWidget>(window, "pages");
    for (int i = 0; i < pages->count(); ++i) keys << key_of(pages->tabText(i));
    for (const QString& key : keys) EXPECT_EQ(keys.count(key), 1) << key.toStdString();

    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Every visible widget that takes focus needs an object name and an accessible name, apart
        // from the inner parts skipped below.
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&window) || qobject_cast<QTabBar*>(w)) continue;
        if (w->parentWidget() && (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                                  qobject_cast<QComboBox*>(w->parentWidget())))
            continue;  // the line edit inside a date edit or combo box
        if (qobject_cast<QAbstractScrollArea*>(w->parentWidget())) continue;  // a table's viewport
        EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->wordWrap()) {
            // Labels that do not wrap must be at least as wide as their text needs.
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    auto* figures = child<QTableWidget>(window, "figures");
    auto* period = child<QComboBox>(window, "period");
    // Each period is checked, since all time has one column fewer than the others.
    for (int choice = 0; choice < period->count(); ++choice) {  // over all time, one column fewer
        SCOPED_TRACE(choice);
        period->setCurrentIndex(choice);
        // The table takes its new width once the layout has been done again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return figures->width() == figures->sizeHint().width(); }, 10000));
        for (int row = 0; row < figures->rowCount(); ++row)
            for (int column = 0; column < figures->columnCount(); ++column) {
                if (figures->isColumnHidden(column)) continue;
                const QTableWidgetItem* item = figures->item(row, column);
                // The 6 pixels allow for the cell's padding around the text.
                EXPECT_LE(figures->fontMetrics().horizontalAdvance(item->text()) + 6, figures->columnWidth(column))
                    << item->text().toStdString();
            }
        // A scroll range of 0 means no scrolling is needed to see every figure.
        EXPECT_EQ(figures->verticalScrollBar()->maximum(), 0);  // every figure in view
        EXPECT_EQ(figures->horizontalScrollBar()->maximum(), 0);
    }
}

// A match of sets is told in sets, and its legs are listed under the set they were played in.
TEST_F(StatisticsWindowTest, AMatchOfSetsIsShownSetBySetWithItsLegsUnderEach) {
    std::mt19937 rng(21);
    // A made-up match of sets with Ann as team 1; the test later asserts that the winning side
    // took 3 sets.
    const MatchRecord sets = made_up::random_501_match(rng, "Ann", "Dee", 2, 3);
    ASSERT_EQ(db.open(path()), RecordsAccess::ReadWrite);
    // Started now, so it is the newest match, in row 0.
    ASSERT_TRUE(db.write_match(MatchKey{"sets", QDateTime::currentDateTimeUtc()}, sets));
    db.close();
    StatisticsWindow window(path(), notifier);
    ASSERT_TRUE(window.show_player("Ann"));
    show_and_shoot(window, "statistics-sets");
    auto* matches = child<QTableWidget>(window, "matches");
    auto* legs = child<QTableWidget>(window, "legs");
    const SetsAndLegs standing = sets_and_legs(sets);
    // A match of sets gives its result in sets, not legs.
    EXPECT_EQ(at(matches, 0, 3), QString("%1 %2\u2013%3 sets")
                                     .arg(sets.winner == 1 ? "Won" : "Lost")
                                     .arg(standing.sets_of(1))
                                     .arg(standing.sets_of(2)));
    EXPECT_EQ(std::max(standing.sets_of(1), standing.sets_of(2)), 3);

    int row = 0;
    // Sets are numbered from 1, up to the total sets won by both sides.
    for (int set = 1; set <= standing.sets_of(1) + standing.sets_of(2); ++set) {
        SCOPED_TRACE(set);
        std::vector<const LegRecord*> in_set;
        // Legs are grouped by set_number.
        for (const LegRecord& leg : sets.legs)
            if (leg.set_number == set) in_set.push_back(&leg);
        ASSERT_FALSE(in_set.empty());
        TeamFigures set_figures;
        // Each set's figures are Ann's figures summed over its legs.
        for (const LegRecord* leg : in_set) set_figures += leg_figures(*leg, sets.settings.leg_rules()).team(1);
        // The set's line: bold, started by its first leg's starter, won by the winner of its last leg.
        ASSERT_LT(row, legs->rowCount());
        EXPECT_EQ(at(legs, row, 0), QString("Set %1").arg(set));
        EXPECT_TRUE(legs->item(row, 0)->font().bold());
        // A set's starter is the starter of its first leg, and its winner is the winner of its
        // last leg.
        EXPECT_EQ(at(legs, row, 1), QString::fromStdString(sets.settings.names[std::size_t(in_set.front()->starter - 1)]));
        EXPECT_EQ(at(legs, row, 2), QString::fromStdString(sets.settings.names[std::size_t(in_set.back()->winner - 1)]));
        EXPECT_EQ(at(legs, row, 3), QString::number(set_figures.darts));
        EXPECT_EQ(at(legs, row, 4), two(set_figures.three_dart_average()));
        ++row;
        for (const LegRecord* leg : in_set) {
            EXPECT_EQ(at(legs, row, 0).trimmed(), QString("Leg %1").arg(leg->leg_number));
            // The leg label carries leading spaces, which trimming removes, so it sits indented
            // under its set.
            EXPECT_NE(at(legs, row, 0), at(legs, row, 0).trimmed());  // set in under its set
            EXPECT_FALSE(legs->item(row, 0)->font().bold());
            EXPECT_EQ(at(legs, row, 3), QString::number(leg_figures(*leg, sets.settings.leg_rules()).team(1).darts));
            ++row;
        }
    }
    // The rows are exactly one heading per set plus that set's legs.
    EXPECT_EQ(row, legs->rowCount());
}

// Asked in a box modal to the statistics window alone, opened without waiting for the answer;
// Cancel changes nothing, OK takes the match out of every figure.
TEST_F(StatisticsWindowTest, DeletesTheMatchPickedOnlyWhenTheAnswerIsOk) {
    DesktopNotifier desktop;
    // Questions are forwarded to a DesktopNotifier, which shows a real box; the quiet notifier
    // still records each question.
    notifier.real_questions = &desktop;
    StatisticsWindow window(path(), notifier);
    show_and_shoot(window, "statistics-delete");
    ASSERT_TRUE(window.show_player("Ann"));
    auto* matches = child<QTableWidget>(window, "matches");
    // Row 1 is the match of 3 days ago, played[6], which n = 6 set against Cy.
    matches->setCurrentCell(1, 0);  // 3 days ago, against Cy
    const Played& gone = played[6];
    ASSERT_EQ(at(matches, 1, 0), gone.key.started.toLocalTime().toString("yyyy-MM-dd HH:mm"));
    // Back from the click with the box still open: no event loop of its own waits for it.
    const auto ask = [&] { return box_after_clicking(window, "delete_match"); };
    QMessageBox* box = ask();
    ASSERT_NE(box, nullptr);
    // The box is modal to the statistics window only, not to the whole application.
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->windowTitle(), "QUENDEL");
    EXPECT_TRUE(box->text().startsWith("Delete the match of " + at(matches, 1, 0) + ", 501, Ann against Cy"))
        << box->text().toStdString();
    QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    // The box is gone once it has been answered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<QMessageBox*>() == nullptr; }, 10000));
    EXPECT_EQ(matches->rowCount(), int(played.size()));
    EXPECT_EQ(figure(window, "Matches played"), QString::number(played.size()));

    box = ask();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    const auto without = [&](const Played& p) { return p.key.id != gone.key.id; };
    const Expected e = expected(without);
    // Polled because the answer is handled through the event loop after the click returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return matches->rowCount() == int(played.size()) - 1; }, 10000));
    EXPECT_EQ(child<QComboBox>(window, "player")->currentText(), "Ann");
    EXPECT_EQ(figure(window, "Matches played"), QString::number(e.matches));
    EXPECT_EQ(figure(window, "Legs played"), QString::number(e.legs));
    EXPECT_EQ(figure(window, "Three-dart average"), two(e.countdown.three_dart_average()));
    EXPECT_EQ(figure(window, "100+"), QString::number(e.countdown.visits_100));
    // One point fewer than matches, because the Cricket match has no average.
    EXPECT_EQ(series(window, "average")->count(), e.matches - 1);  // less the Cricket match
    for (int r = 0; r < matches->rowCount(); ++r)
        EXPECT_NE(at(matches, r, 0), gone.key.started.toLocalTime().toString("yyyy-MM-dd HH:mm"));
    auto* opponent = child<QComboBox>(window, "opponent");
    opponent->setCurrentIndex(opponent->findText("Cy"));
    // Ann and Cy met 3 times, and one of those matches is now gone.
    EXPECT_TRUE(child<QLabel>(window, "head_to_head_line")->text().startsWith("2 matches"));  // of 3
    RecordsDatabase check;
    ASSERT_NE(check.open(path(), RecordsDatabase::Mode::ReadOnly), RecordsAccess::Closed);
    EXPECT_FALSE(check.match(gone.key.id));
    EXPECT_EQ(check.match_count(), int(played.size()) - 1);
    EXPECT_TRUE(notifier.messages.empty());
    // The quiet notifier recorded both questions even though each was shown in a real box.
    ASSERT_EQ(notifier.questions.size(), 2u);  // asked twice, each time in a real box
    EXPECT_EQ(notifier.questions[1].rfind("Delete the match of ", 0), 0u);
}

// Records another program holds locked: the deletion is refused with the reason, nothing is lost.
TEST_F(StatisticsWindowTest, ADeletionTheRecordsCannotTakeIsSaidAndLosesNothing) {
    DesktopNotifier desktop;
    notifier.real_questions = &desktop;
    StatisticsWindow window(path(), notifier);
    show_and_shoot(window, "statistics-delete-locked");
    ASSERT_TRUE(window.show_player("Ann"));
    // A second connection on the same file. BEGIN IMMEDIATE takes the database's write lock and
    // keeps it until the rollback, so the window cannot write.
    RawConnection other(path(), "other");
    other.exec("BEGIN IMMEDIATE");
    QMessageBox* box = box_after_clicking(window, "delete_match");
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    // Polled because the refusal arrives through the event loop after the OK click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notifier.messages.empty(); }, 10000));
    EXPECT_EQ(notifier.messages[0].rfind("The match was not deleted: ", 0), 0u) << notifier.messages[0];
    // The lock is released before the counts are checked.
    other.exec("ROLLBACK");
    EXPECT_EQ(child<QTableWidget>(window, "matches")->rowCount(), int(played.size()));
    RecordsDatabase check;
    ASSERT_NE(check.open(path(), RecordsDatabase::Mode::ReadOnly), RecordsAccess::Closed);
    EXPECT_EQ(check.match_count(), int(played.size()));
}

// The choice of byte-order mark is kept for every export, and the export is asked for.
TEST_F(StatisticsWindowTest, TheExportPageKeepsTheByteOrderMarkChoiceAndAsksForTheExport) {
    // Clears any stored choice, so the default is what is seen.
    QSettings().remove("statistics/csv_byte_order_mark");
    ASSERT_FALSE(chosen_csv_options().byte_order_mark);  // off unless chosen
    StatisticsWindow window(path(), notifier);
    child<QTabWidget>(window, "pages")->setCurrentIndex(3);
    show_and_shoot(window, "statistics-export");
    auto* mark = child<QCheckBox>(window, "byte_order_mark");
    EXPECT_FALSE(mark->isChecked());
    mark->click();
    // The click stores the choice at once, without any other step.
    EXPECT_TRUE(chosen_csv_options().byte_order_mark);
    // A second window reads the stored choice when it is built.
    StatisticsWindow again(path(), notifier);
    EXPECT_TRUE(child<QCheckBox>(again, "byte_order_mark")->isChecked());
    QSignalSpy asked(&window, &StatisticsWindow::export_requested);
    child<QPushButton>(window, "export")->click();
    EXPECT_EQ(asked.count(), 1);
    // Clicking again turns the mark off and stores that, so the setting ends off.
    mark->click();
    EXPECT_FALSE(chosen_csv_options().byte_order_mark);
}

// However small the screen, the whole window, title bar included, is on it, over its main window
// wherever that stands; what does not fit scrolls. (Run again on a small screen of its own, see
// CMakeLists.txt.)
TEST_F(StatisticsWindowTest, OpensWholeOnTheScreenAndScrollsWhatDoesNotFit) {
    // The screen's available area, which leaves out panels and task bars.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main_window;
    // Only a 100 × 80 corner of the main window is on the screen.
    main_window.setGeometry(room.right() - 100, room.bottom() - 80, 300, 200);  // mostly off the screen
    main_window.show();
    for (QWidget* parent : {static_cast<QWidget*>(nullptr), &main_window}) {
        SCOPED_TRACE(parent ? "over a main window" : "alone");
        auto* window = new StatisticsWindow(path(), notifier, parent);
        // With a parent, Qt deletes the window along with its parent, so the unique_ptr owns it
        // only when it stands alone. The parented window is closed and deleted explicitly at the
        // end of its pass.
        const std::unique_ptr<StatisticsWindow> owner(parent ? nullptr : window);
        ASSERT_TRUE(window->show_player("Ann"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // frameGeometry includes the title bar and frame.
        EXPECT_TRUE(room.contains(window->frameGeometry())) << window->frameGeometry().x() << ","
                                                            << window->frameGeometry().y() << " "
                                                            << window->frameGeometry().width() << "x"
                                                            << window->frameGeometry().height();
        auto* scroll = child<QScrollArea>(*window, "scroll");
        // What the content needs at least; any surplus over the viewport must be reachable by
        // scrolling.
        const QSize needed = scroll->widget()->minimumSizeHint();
        if (needed.height() > scroll->viewport()->height()) {
            EXPECT_GE(scroll->verticalScrollBar()->maximum(), needed.height() - scroll->viewport()->height());
        }
        if (needed.width() > scroll->viewport()->width()) {
            EXPECT_GE(scroll->horizontalScrollBar()->maximum(), needed.width() - scroll->viewport()->width());
        }
        if (parent) {
            window->close();
            delete window;
        }
    }
}

// name labels both the test and its screenshot; make puts the file at path into the state under
// test; message is a piece of text the window must show.
struct NoRecordsCase {
    const char* name;
    std::function<void(const QString& path)> make;
    const char* message;
};

// The same test runs once for each file state listed below.
class NoRecords : public RecordsTest, public ::testing::WithParamInterface<NoRecordsCase> {};

TEST_P(NoRecords, SaySoInTheWindowAndShowNothing) {
    GetParam().make(path());
    // The file's bytes are kept so the end of the test can show the window did not touch them.
    const QByteArray before = file_bytes(path());
    QuietNotifier notifier;
    StatisticsWindow window(path(), notifier);
    show_and_shoot(window, QString("statistics-") + GetParam().name);
    auto* message = child<QLabel>(window, "message");
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains(GetParam().message)) << message->text().toStdString();
    EXPECT_EQ(child<QComboBox>(window, "player")->count(), 0);
    EXPECT_EQ(child<QTableWidget>(window, "matches")->rowCount(), 0);
    EXPECT_EQ(figure(window, "Matches played"), "0");
    EXPECT_EQ(figure(window, "Three-dart average"), "\u2013");
    // Rename is greyed out, so the click must ask nothing.
    QTest::mouseClick(child<QPushButton>(window, "rename"), Qt::LeftButton);  // greyed out: nothing happens
    EXPECT_TRUE(notifier.questions.empty());
    EXPECT_EQ(file_bytes(path()), before);  // never moved, never changed
    EXPECT_TRUE(notifier.messages.empty());
}

// Each instance is named after its case's name.
INSTANTIATE_TEST_SUITE_P(
    Files, NoRecords,
    ::testing::Values(
        NoRecordsCase{"missing", [](const QString&) {}, "No matches have been recorded yet."},
        NoRecordsCase{"empty",
                      [](const QString& path) {
                          RecordsDatabase db;
                          // Opened through the program's own code and closed by the destructor;
                          // the result of open is not checked.
                          db.open(path);
                      },
                      "No matches have been recorded yet."},
        NoRecordsCase{"not_a_database",
                      [](const QString& path) {
                          QFile f(path);
                          f.open(QIODevice::WriteOnly);
                          // 4096 copies of one byte, which the window must not open as records.
                          f.write(QByteArray(4096, '\x5a'));
                      },
                      "cannot be opened"},
        NoRecordsCase{"another_programs",
                      [](const QString& path) {
                          RawConnection raw(path);
                          // A valid database file holding only another program's table.
                          raw.exec("CREATE TABLE recipes (name TEXT)");
                      },
                      "cannot be opened"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

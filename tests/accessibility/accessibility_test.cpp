// What a screen reader finds in the program's windows, in-process through Qt's accessibility
// interfaces: a name for every control of every window, the score and the team to throw in words
// after a dart, and the events that tell a screen reader of each change.
#include <QMessageBox>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QTabWidget>

#include <functional>

#include "accessible_tree.h"
#include "league_settings.h"
#include "match_records.h"
#include "match_settings/match_settings_dialog.h"
#include "match_session.h"
#include "match_summary/match_summary.h"
#include "scoreboard_window/scoreboard_window.h"
#include "scoreboard_window/scoreboard_window_keeper.h"
#include "statistics_window/statistics_window.h"
#include "window_fixture.h"
#include "main_window/entry_strip.h"

namespace {

std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += "\n  " + item;
    return text;
}

// What a screen reader is told, as Qt hands it on: the kind of event, from which object, and
// for a text update the text put in.
struct ToldEvent {
    QAccessible::Event type;
    QString object;
    QString inserted;
};

std::vector<ToldEvent>* g_told = nullptr;

void record_event(QAccessibleEvent* event) {
    if (!g_told) return;
    const QString inserted = event->type() == QAccessible::TextUpdated
                                 ? static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted()
                                 : QString();
    g_told->push_back({event->type(), event->object() ? event->object()->objectName() : QString(), inserted});
}

// As when a screen reader listens: Qt tells of changes only then.
void listen(bool on) {
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(on);
    }
}

class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override {
        g_told = &told;
        QAccessible::installUpdateHandler(record_event);
        listen(true);
        ASSERT_TRUE(QAccessible::isActive());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        listen(false);
        QAccessible::installUpdateHandler(nullptr);
        g_told = nullptr;
    }

    // What the named object of the main window shows a screen reader now.
    QString reading(const std::string& object_name) const {
        const std::vector<AccessibleNode> nodes = accessible_tree(window);
        const AccessibleNode* node = find_node(nodes, object_name);
        return node ? node->value : QString("(no %1)").arg(QString::fromStdString(object_name));
    }
    bool told_text(const QString& object, const QString& part) const {
        return std::any_of(told.begin(), told.end(), [&](const ToldEvent& e) {
            return e.type == QAccessible::TextUpdated && e.object == object && e.inserted.contains(part);
        });
    }
    bool told_alert(const std::function<bool(const ToldEvent&)>& from) const {
        return std::any_of(told.begin(), told.end(),
                           [&](const ToldEvent& e) { return e.type == QAccessible::Alert && from(e); });
    }
    static void expect_all_named(QWidget* shown, const char* what) {
        ASSERT_NE(shown, nullptr) << what;
        EXPECT_GT(accessible_tree(shown).size(), 3u) << what;
        const std::vector<std::string> nameless = nameless_on_view(shown);
        EXPECT_TRUE(nameless.empty()) << what << ": without a name:" << listed(nameless);
    }

    // Anna wins a 301 league match 2-0 (as the records' tests play it): the summary comes up.
    void play_league_match() {
        program->session().new_match(anna_v_ben(quendel::GameType::Game301));
        key(Qt::Key_Escape);
        visit({"t20", "t20", "t20", "0", "0", "0", "t20", "11", "50"});
        visit({"0", "0", "0", "t20", "t20", "t20", "0", "0", "0", "t20", "t11", "d14"});
    }

    std::vector<ToldEvent> told;
};

TEST_F(AccessibilityTest, EveryControlOfTheMainWindowAndItsMenusHasAName) {
    expect_all_named(dialogs().about_window(), "About");
    expect_all_named(window, "setup panels");
    const std::vector<AccessibleNode> nodes = accessible_tree(window);
    for (const char* item : {"File", "New", "Resume Game", "Player Change", "Undo", "Scoreboard Window", "About..."}) {
        EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(),
                                [&](const AccessibleNode& n) { return n.role == QAccessible::MenuItem && n.name == item; }))
            << "no menu item " << item;
    }
    // The setup panels and their options say what they choose.
    EXPECT_EQ(find_node(nodes, "input_val")->name, "Game");
    EXPECT_EQ(find_node(nodes, "Players")->name, "Players");
    EXPECT_EQ(find_node(nodes, "two_play_1")->name, "3 players");
    EXPECT_EQ(find_node(nodes, "match_settings_box")->name, "Match settings");

    click_about_ok();
    start("cricket_choice", 4);
    type("t20");
    expect_all_named(window, "Cricket");
    key(Qt::Key_F5);
    start("five_0_1", 2);
    type("t20");
    expect_all_named(window, "501");
}

TEST_F(AccessibilityTest, EveryControlOfTheOtherWindowsHasAName) {
    click_about_ok();
    start("five_0_1", 2);
    window->menus().scoreboard_window->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->scoreboard().window()));
    expect_all_named(program->scoreboard().window(), "scoreboard window");
    dialogs().open_player_change("Team #2");
    expect_all_named(dialogs().player_change_dialog(), "player change");
    dialogs().close_player_change();

    MatchSettingsDialog settings(anna_v_ben(quendel::GameType::Game501), {"Anna", "Ben"});
    settings.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
    expect_all_named(&settings, "Match Settings");
    settings.close();

    activate();
    play_league_match();
    ASSERT_NE(program->records().summary(), nullptr);
    expect_all_named(program->records().summary(), "match summary");
    program->records().summary()->close();
    activate();
    key(Qt::Key_T, Qt::ControlModifier);
    StatisticsWindow* statistics = program->records().statistics();
    ASSERT_NE(statistics, nullptr);
    auto* tabs = statistics->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        expect_all_named(statistics, qPrintable("statistics, page " + tabs->tabText(page)));
    }
}

TEST_F(AccessibilityTest, TheScoreAndTheTeamToThrowAreReadAfterEveryDartAndEachChangeIsTold) {
    click_about_ok();
    start("five_0_1", 2);
    EXPECT_EQ(reading("display"), "501. Team 1: 501. Team 2: 501");
    EXPECT_EQ(reading("team_no"), "Team 1 to throw");
    told.clear();
    type("t20");
    EXPECT_EQ(reading("display"), "501. Team 1: 441. Team 2: 501");
    EXPECT_TRUE(told_text("display", "Team 1: 441")) << "the screen reader hears of the new score";
    EXPECT_EQ(reading("round_num"), "Round 1");
    visit({"t20", "t20"});
    EXPECT_EQ(reading("display"), "501. Team 1: 321. Team 2: 501");
    EXPECT_EQ(reading("team_no"), "Team 2 to throw");
    EXPECT_TRUE(told_text("team_no", "Team 2 to throw"));
    EXPECT_EQ(reading("turn_darts"), control<QLabel>("turn_darts")->text()) << "the darts of the turn";
    EXPECT_EQ(find_node(accessible_tree(window), "team_no")->name, "Team to throw");

    // The scoreboard window says the same, each figure by what it is.
    window->menus().scoreboard_window->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->scoreboard().window()));
    const std::vector<AccessibleNode> room = accessible_tree(program->scoreboard().window());
    EXPECT_EQ(find_node(room, "score_1")->name, "Score");
    EXPECT_EQ(find_node(room, "score_1")->value, "321");
    EXPECT_EQ(find_node(room, "team_row_2")->name, "Team 2");
    told.clear();
    type("t19");
    QTRY_VERIFY_WITH_TIMEOUT(told_text("score_2", "444"), 10000);
}

TEST_F(AccessibilityTest, CricketIsReadWithEveryTeamsPointsAndMarksInWords) {
    click_about_ok();
    program->session().new_match(anna_v_ben(quendel::GameType::Cricket));
    key(Qt::Key_Escape);
    visit({"t20", "t20", "d19"});
    EXPECT_EQ(reading("display").toStdString(), "CRICKET. Anna: 60 points, 20 closed, 19: 2 marks. Ben: 0 points, no marks");
    EXPECT_EQ(reading("team_no"), "Ben to throw");
    window->menus().scoreboard_window->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->scoreboard().window()));
    const std::vector<AccessibleNode> room = accessible_tree(program->scoreboard().window());
    EXPECT_EQ(find_node(room, "marks_1_20")->name, "20");
    EXPECT_EQ(find_node(room, "marks_1_20")->value, "closed");
    EXPECT_EQ(find_node(room, "marks_1_19")->value, "2 marks");
    EXPECT_EQ(find_node(room, "marks_2_bull")->value, "no marks");
}

TEST_F(AccessibilityTest, AMessageBoxIsToldAsAnAlertWithItsText) {
    click_about_ok();
    DesktopNotifier boxes;
    notifier.real_messages = &boxes;
    start("three_0_1", 2);
    visit({"t20", "t20", "t20", "0", "0", "0", "t20", "t20", "1"});  // 301 out: the win's message
    QMessageBox* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = window->findChild<QMessageBox*>()) != nullptr, 10000);
    EXPECT_TRUE(told_alert([](const ToldEvent& e) { return e.object.isEmpty() || e.object != "quick_message"; }));
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    const std::vector<AccessibleNode> nodes = accessible_tree(box);
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [&](const AccessibleNode& n) { return n.name == box->text(); }))
        << box->text().toStdString();
    expect_all_named(box, "message box");
    box->accept();
}

TEST_F(AccessibilityTest, TheQuickMessagesAndThePlayerChangeWindowAreToldAsAlerts) {
    click_about_ok();
    start("five_0_1", 2);
    window->menus().quick_messages->trigger();
    told.clear();
    visit({"0", "0", "0"});
    QTRY_VERIFY_WITH_TIMEOUT(told_alert([](const ToldEvent& e) { return e.object == "quick_message"; }), 10000);
    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(control("quick_message"));
    EXPECT_EQ(banner->role(), QAccessible::AlertMessage);
    EXPECT_TRUE(banner->text(QAccessible::Name).contains("Team #2 is next")) << banner->text(QAccessible::Name).toStdString();

    window->menus().quick_messages->trigger();
    told.clear();
    visit({"0", "0", "0"});
    QTRY_VERIFY_WITH_TIMEOUT(told_alert([](const ToldEvent& e) { return e.object == "PChange"; }), 10000);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialogs().player_change_dialog())->role(), QAccessible::AlertMessage);
}

}  // namespace

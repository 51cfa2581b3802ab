// What a screen reader finds in the program's windows, in-process through Qt's accessibility
// interfaces: a name for every control of every window, the score and the team to throw in words
// after a dart, and the events that tell a screen reader of each change.
#include <QMenuBar>
#include <QMessageBox>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QTabWidget>

#include <cmath>
#include <functional>

#include "accessible_tree.h"
#include "../dialogs/label_fit.h"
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
    QString kind;  // the object's class
    QString inserted;
};

std::vector<ToldEvent>* g_told = nullptr;

void record_event(QAccessibleEvent* event) {
    if (!g_told) return;
    const QString inserted = event->type() == QAccessible::TextUpdated
                                 ? static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted()
                                 : QString();
    const QObject* object = event->object();
    g_told->push_back({event->type(), object ? object->objectName() : QString(),
                       object ? QString(object->metaObject()->className()) : QString(), inserted});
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
    static void expect_all_named(QWidget* shown, const std::string& what) {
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

    // The scoreboard window, opened from the View menu.
    QWidget* open_scoreboard_window() {
        window->menus().scoreboard_window->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(program->scoreboard().window()));
        return program->scoreboard().window();
    }

    // Opens every window of the program in turn, as play brings them up, and checks each.
    void for_every_window(const std::function<void(QWidget*, const std::string&)>& check) {
        check(dialogs().about_window(), "About");
        check(window, "setup panels");
        click_about_ok();
        start("cricket_choice", 4);
        visit({"t20", "t20", "t20"});
        check(window, "Cricket");
        key(Qt::Key_F5);
        start("five_0_1", 2);
        visit({"t20", "t20", "t20"});
        check(window, "501");
        check(open_scoreboard_window(), "scoreboard window");
        dialogs().open_player_change("Team #2");
        check(dialogs().player_change_dialog(), "player change");
        dialogs().close_player_change();

        MatchSettingsDialog settings(anna_v_ben(quendel::GameType::Game501), {"Anna", "Ben"});
        settings.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
        check(&settings, "Match Settings");
        settings.close();

        activate();
        play_league_match();
        ASSERT_NE(program->records().summary(), nullptr);
        check(program->records().summary(), "match summary");
        program->records().summary()->close();
        activate();
        key(Qt::Key_T, Qt::ControlModifier);
        StatisticsWindow* statistics = program->records().statistics();
        ASSERT_NE(statistics, nullptr);
        auto* tabs = statistics->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            check(statistics, "statistics, page " + tabs->tabText(page).toStdString());
        }
    }

    std::vector<ToldEvent> told;
};

TEST_F(AccessibilityTest, TheMenusAndTheSetupPanelsSayWhatTheyAre) {
    const std::vector<AccessibleNode> nodes = accessible_tree(window);
    for (const char* item : {"File", "New", "Resume Game", "Player Change", "Undo", "Scoreboard Window", "About..."}) {
        EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(),
                                [&](const AccessibleNode& n) { return n.role == QAccessible::MenuItem && n.name == item; }))
            << "no menu item " << item;
    }
    // Every menu a player can open (not Qt's own overflow menu of the bar) is read by its title.
    std::vector<QMenu*> menus;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (!action->menu()) continue;
            menus.push_back(action->menu());
            collect(action->menu()->actions());
        }
    };
    collect(window->menuBar()->actions());
    EXPECT_GE(menus.size(), 5u);
    for (QMenu* menu : menus) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name), QString(menu->title()).remove('&'));
    }
    // The setup panels and their options say what they choose.
    EXPECT_EQ(find_node(nodes, "input_val")->name, "Game");
    EXPECT_EQ(find_node(nodes, "Players")->name, "Players");
    EXPECT_EQ(find_node(nodes, "two_play_1")->name, "3 players");
    EXPECT_EQ(find_node(nodes, "match_settings_box")->name, "Match settings");
}

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasAName) { for_every_window(expect_all_named); }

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
    const std::vector<AccessibleNode> room = accessible_tree(open_scoreboard_window());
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
    const std::vector<AccessibleNode> room = accessible_tree(open_scoreboard_window());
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
    EXPECT_TRUE(told_alert([](const ToldEvent& e) { return e.kind == "QMessageBox"; }));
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

// ---------------------------------------------------------------- the keyboard alone

// Keys go where a keyboard sends them: to the control with the focus, or to the window.
QWidget* keyboard_target(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

TEST_F(AccessibilityTest, AGameIsChosenAndPlayedByKeyboardAloneWithTheFocusOnView) {
    const auto press = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keyboard_target(window), k, modifiers);
    };
    key(Qt::Key_Escape);  // the About window goes
    ASSERT_FALSE(about_shown());
    activate();

    // Tab walks the setup: the game, Continue, the number of players; the arrows choose.
    const auto focus_on = [&](const QString& name) {
        for (int tab = 0; tab < 12 && QApplication::focusWidget() != control(name); ++tab) press(Qt::Key_Tab);
        return QApplication::focusWidget() == control(name);
    };
    ASSERT_TRUE(focus_on("cricket_choice"));
    QWidget* focused = QApplication::focusWidget();
    const QImage with_focus = focused->grab().toImage();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_TRUE(control<QRadioButton>("five_0_1")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), control("five_0_1"));
    EXPECT_NE(focused->grab().toImage(), with_focus) << "the focus frame leaves the option it left";
    ASSERT_TRUE(focus_on("two_play_0"));
    press(Qt::Key_Right);  // they stand in a row
    EXPECT_TRUE(control<QRadioButton>("two_play_1")->isChecked());
    ASSERT_TRUE(focus_on("continue"));
    press(Qt::Key_Return);
    EXPECT_EQ(state().game_type, quendel::GameType::Game501);
    EXPECT_EQ(state().team_count, 3);

    // The darts typed; the turn passed on with F8, taken back with Ctrl+Z.
    QTest::keyClicks(keyboard_target(window), "t20");
    press(Qt::Key_Return);
    EXPECT_EQ(reading("display"), "501. Team 1: 441. Team 2: 501. Team 3: 501");
    press(Qt::Key_F8);
    EXPECT_EQ(reading("team_no"), "Team 2 to throw");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(reading("team_no"), "Team 1 to throw");
    // F5: the setup again, Escape back to the game.
    press(Qt::Key_F5);
    EXPECT_TRUE(control("input_val")->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(control("input_val")->isVisible());
}

// ---------------------------------------------------------------- large type, high contrast

// The desktop's large type and a high-contrast palette (white and yellow on black), set before
// the program opens, as a player's desktop would have them.
class LargeTypeTest : public AccessibilityTest {
protected:
    void SetUp() override {
        font_before = QApplication::font();
        palette_before = QApplication::palette();
        QFont large = font_before;
        large.setPointSizeF(20);
        QApplication::setFont(large);
        QPalette contrast;
        for (QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase}) {
            contrast.setColor(ground, Qt::black);
        }
        for (QPalette::ColorRole ink : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText}) {
            contrast.setColor(ink, Qt::white);
        }
        contrast.setColor(QPalette::Highlight, Qt::yellow);
        contrast.setColor(QPalette::HighlightedText, Qt::black);
        QApplication::setPalette(contrast);
        AccessibilityTest::SetUp();
    }
    void TearDown() override {
        AccessibilityTest::TearDown();
        QApplication::setFont(font_before);
        QApplication::setPalette(palette_before);
    }

    // The contrast ratio of two colours, as the web's accessibility guidelines count it.
    static double contrast(const QColor& a, const QColor& b) {
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    QFont font_before;
    QPalette palette_before;

    // Every label on view shows its whole text, in a colour that stands out from its ground;
    // every button's caption has the room it needs.
    static void expect_readable(QWidget* shown, const std::string& what) {
        ASSERT_NE(shown, nullptr) << what;
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            // (A rich text's markup is no text to measure.)
            if (!label->isVisible() || label->text().isEmpty() || Qt::mightBeRichText(label->text())) continue;
            EXPECT_TRUE(text_fits(*label)) << what << ": " << label->objectName().toStdString() << " is clipped: "
                                           << label->text().toStdString();
            const QPalette colours = label->palette();
            EXPECT_GE(contrast(colours.color(label->foregroundRole()), colours.color(label->backgroundRole())), 4.5)
                << what << ": " << label->objectName().toStdString() << " is hard to read";
        }
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->text().isEmpty()) continue;
            const QFontMetrics metrics(button->font());
            EXPECT_LE(metrics.horizontalAdvance(QString(button->text()).remove('&')), button->width())
                << what << ": " << button->objectName().toStdString() << " is clipped";
        }
    }
};

TEST_F(LargeTypeTest, EveryWindowStaysReadable) { for_every_window(expect_readable); }

}  // namespace

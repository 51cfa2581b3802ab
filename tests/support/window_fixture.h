#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QSettings>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>

#include "common/units.h"
#include "dialogs/player_change_window.h"
#include "main_window/layout.h"
#include "main_window/print_box.h"
#include "main_window/main_window.h"
#include "league_settings.h"
#include "program.h"
#include "quiet_notifier.h"

// Names of all 62 hit targets.
inline std::vector<QString> all_target_names() {
    std::vector<QString> names;
    for (const NumberTargets& array : kNumberTargets) {
        for (int index = 0; index < 3; ++index) {
            names.push_back(QString::fromStdString(target_object_name(array.number, index)));
        }
    }
    names.push_back("bull");
    names.push_back("dbl_bull");
    return names;
}

inline QString target_name(int number, int index) {
    return QString::fromStdString(target_object_name(number, index));
}

// The text a box prints, its text, number and name items run together.
inline std::string printed_text(const PrintBox* box) {
    using Kind = quendel::PrintItem::Kind;
    std::string text;
    for (const quendel::PrintItem& item : box->printed()) {
        if (item.kind == Kind::Text || item.kind == Kind::Number || item.kind == Kind::FittedText) text += item.text;
    }
    return text;
}

// A main window as the program opens it: loaded, shown and active.
// Its helpers are public, so that tables of cases can play through them.
class WindowTest : public ::testing::Test {
public:
    // Each test starts with no stored settings, as on the first run.
    void SetUp() override {
        QSettings().clear();
        open_program();
    }

    // Starts the program afresh (a running one ends first), as it opens: loaded, shown, active.
    void open_program() { open_program(saved_game_path()); }
    void open_program(const QString& saved_game) {
        program.reset();
        program = std::make_unique<Program>(notifier, saved_game);
        window = &program->window();
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The About splash and what else follows the first frame.
        ASSERT_TRUE(QTest::qWaitFor([this] { return program->settled(); }, 10000));
        activate();
    }

    void TearDown() override {
        window = nullptr;
        program.reset();
    }

    // A window that closes just before (a dialog, the summary) may hand the activation to
    // another window a moment later, so it is asked again until the main window has it.
    void activate() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            QApplication::setActiveWindow(window);
            window->activateWindow();
            if (QTest::qWaitForWindowActive(window, 2000)) return;
        }
        FAIL() << "the main window does not become active";
    }

    DialogWindows& dialogs() const { return program->dialogs(); }

    // Each test keeps its saved game in a folder of its own.
    QString saved_game_path() const { return data_folder.filePath("saved-game.txt"); }

    template <typename T = QWidget>
    T* control(const QString& name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    PrintBox* box(const QString& name) const { return control<PrintBox>(name); }

    // Where a control stands as laid out, measured from the top-left corner of the client area.
    QRect place_in_client_area(const QString& name) const {
        const QWidget* widget = control(name);
        if (!widget) return {};
        return QRect(widget->mapTo(window->centralWidget(), QPoint(0, 0)), widget->size());
    }

    // The placed controls of the window (the targets, the boxes, the panels and what is in
    // them) that a rectangle of the client area overlaps, but for `except`.
    std::vector<std::string> placed_controls_under(const QRect& area, const std::string& except = {}) const {
        std::vector<std::string> under;
        for (const layout::Placement& placed : layout::placements()) {
            if (placed.name == except) continue;
            if (area.intersects(place_in_client_area(QString::fromStdString(placed.name)))) under.push_back(placed.name);
        }
        return under;
    }

    void click(const QString& name) {
        QWidget* target = control(name);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    void hit(int number, int index) { click(target_name(number, index)); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, k, modifiers);
    }

    // Types a dart as the players do: its keys, then Enter; the line must take it.
    void type(const char* dart) {
        QTest::keyClicks(window, dart);
        key(Qt::Key_Return);
        EXPECT_TRUE(control<QLineEdit>("dart_entry")->text().isEmpty()) << dart << " was refused";
    }
    void visit(std::initializer_list<const char*> darts) {
        for (const char* dart : darts) type(dart);
    }

    // Chooses a game and a number of teams in the panels and clicks `continue`.
    void start(const QString& game_option, int teams) {
        click(game_option);
        click(QString::fromStdString(two_play_name(teams - 2)));
        click("continue");
    }

    int visible_targets() const {
        int shown = 0;
        for (const QString& name : all_target_names()) shown += control(name)->isVisible() ? 1 : 0;
        return shown;
    }

    const quendel::MatchState& state() const { return window->session().state(); }

    // Whether the About window is on view; OK on it, as the players close it.
    bool about_shown() const { return dialogs().about_window() && dialogs().about_window()->isVisible(); }
    void click_about_ok() {
        ASSERT_TRUE(about_shown());
        QTest::mouseClick(dialogs().about_window()->findChild<QPushButton*>("About_OK"), Qt::LeftButton);
        ASSERT_FALSE(about_shown());
        activate();
    }

    QTemporaryDir data_folder;
    QuietNotifier notifier;
    std::unique_ptr<Program> program;
    MainWindow* window = nullptr;
};

#include "main_window/menus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* make_menu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QAction* make_command(QMainWindow* window, QMenu* menu, const QString& name, const QString& caption,
                      const QList<QKeySequence>& shortcuts) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    // Also on the window itself, so the shortcut needs only the window to be active.
    window->addAction(action);
    return action;
}

}  // namespace

void MainMenus::show_history(const std::optional<quendel::Action>& next_undo,
                             const std::optional<quendel::Action>& next_redo) const {
    const auto show = [](QAction* command, const QString& verb, const std::optional<quendel::Action>& step) {
        command->setEnabled(step.has_value());
        command->setText(step ? verb + " " + QString::fromStdString(step->name()) : verb);
    };
    show(undo, "&Undo", next_undo);
    show(redo, "&Redo", next_redo);
}

MainMenus create_menus(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    // Menus speak in the desktop's own menu font, not in the window's.
    bar->setFont(QApplication::font(bar));

    MainMenus menus;
    QMenu* file = make_menu(bar, "New", "&File");
    menus.new_game = make_command(window, file, "New_game", "&New", {QKeySequence(Qt::Key_F5)});
    menus.resume = make_command(window, file, "Resume_game", "&Resume Game", {QKeySequence(Qt::CTRL | Qt::Key_R)});
    menus.resume->setEnabled(false);
    menus.match_settings =
        make_command(window, file, "Match_Settings", "Match &Settings...", {QKeySequence(Qt::CTRL | Qt::Key_M)});
    menus.export_statistics = make_command(window, file, "Export_Statistics", "&Export Statistics...", {});
    menus.league_server = make_command(window, file, "League_Server", "&League Server...", {});
    menus.player_change = make_command(window, file, "p_chg", "&Player Change", {QKeySequence(Qt::Key_F8)});
    menus.quit = make_command(window, file, "quit", "E&xit", {QKeySequence(Qt::Key_F9)});

    QMenu* edit = make_menu(bar, "Edit_Menu", "&Edit");
    menus.undo = make_command(window, edit, "Undo", "&Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    menus.redo = make_command(window, edit, "Redo", "&Redo",
                              {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    menus.show_history(std::nullopt, std::nullopt);
    QMenu* view = make_menu(bar, "View_Menu", "&View");
    menus.scoreboard_window =
        make_command(window, view, "Scoreboard_Window", "&Scoreboard Window", {QKeySequence(Qt::Key_F6)});
    menus.full_screen = make_command(window, view, "Full_Screen", "&Full Screen", {QKeySequence(Qt::Key_F11)});
    menus.statistics =
        make_command(window, view, "Statistics", "S&tatistics", {QKeySequence(Qt::CTRL | Qt::Key_T)});
    menus.quick_messages = make_command(window, view, "quick_messages", "&Quick Messages", {});
    menus.quick_messages->setCheckable(true);

    QMenu* help = make_menu(bar, "Help_Menu", "&Help");
    menus.about = make_command(window, help, "About", "&About...", {QKeySequence(Qt::CTRL | Qt::Key_A)});
    return menus;
}

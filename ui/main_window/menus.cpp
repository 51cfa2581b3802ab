/*
 * Builds the main window's menu bar and keeps the Undo and Redo commands worded after the next
 * step in the history. create_menus makes each menu through make_menu and each command through
 * make_command, and stores the commands in the returned MainMenus for the window to connect. Only
 * show_history rewords and enables Undo and Redo, so it has to be called again whenever the
 * history changes.
 */
#include "main_window/menus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "common/match_words.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Menus)
};
}  // namespace

namespace {

// Each menu gets an object name and an accessible name taken from its caption.
QMenu* make_menu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    name_by_title(menu);
    return menu;
}

QAction* make_command(QMainWindow* window, QMenu* menu, const QString& name, const QString& caption,
                      const QList<QKeySequence>& shortcuts) {
    // The menu owns the action as its Qt parent; the window only lists it.
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // An empty list leaves the command without a key.
    action->setShortcuts(shortcuts);
    // Also on the window itself, so the shortcut needs only the window to be active.
    window->addAction(action);
    return action;
}

}  // namespace

void name_by_title(QMenu* menu) {
    // Every '&' is stripped from the title, so "&File" is announced as "File".
    const auto name = [menu] { menu->setAccessibleName(QString(menu->title()).remove('&')); };
    name();
    QObject::connect(menu, &QMenu::aboutToShow, menu, name);  // the title may have changed since
}

void MainMenus::show_history(const std::optional<quendel::Action>& next_undo,
                             const std::optional<quendel::Action>& next_redo) const {
    // Each command is enabled only when there is a step to take, and then reads the verb followed
    // by MatchWords::action of that step, as "&Undo " plus the step's words. With no step it reads
    // the bare verb.
    const auto show = [](QAction* command, const QString& verb, const std::optional<quendel::Action>& step) {
        command->setEnabled(step.has_value());
        command->setText(step ? verb + " " + MatchWords::action(*step) : verb);
    };
    show(undo, Tr::tr("&Undo"), next_undo);
    show(redo, Tr::tr("&Redo"), next_redo);
}

MainMenus create_menus(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    // Menus speak in the desktop's own menu font, not in the window's.
    bar->setFont(QApplication::font(bar));
    bar->setAccessibleName(Tr::tr("Menus"));

    MainMenus menus;
    QMenu* file = make_menu(bar, "New", Tr::tr("&File"));
    menus.new_game = make_command(window, file, "New_game", Tr::tr("&New"), {QKeySequence(Qt::Key_F5)});
    menus.resume = make_command(window, file, "Resume_game", Tr::tr("&Resume Game"), {QKeySequence(Qt::CTRL | Qt::Key_R)});
    // Resume starts disabled, and nothing here enables it.
    menus.resume->setEnabled(false);
    menus.match_settings =
        make_command(window, file, "Match_Settings", Tr::tr("Match &Settings..."), {QKeySequence(Qt::CTRL | Qt::Key_M)});
    menus.export_statistics = make_command(window, file, "Export_Statistics", Tr::tr("&Export Statistics..."), {});
    menus.league_server = make_command(window, file, "League_Server", Tr::tr("&League Server..."), {});
    menus.player_change = make_command(window, file, "p_chg", Tr::tr("&Player Change"), {QKeySequence(Qt::Key_F8)});
    menus.quit = make_command(window, file, "quit", Tr::tr("E&xit"), {QKeySequence(Qt::Key_F9)});

    QMenu* edit = make_menu(bar, "Edit_Menu", Tr::tr("&Edit"));
    menus.undo = make_command(window, edit, "Undo", Tr::tr("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    menus.redo = make_command(window, edit, "Redo", Tr::tr("&Redo"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // Before any history exists, Undo and Redo start disabled and show only their bare verbs.
    menus.show_history(std::nullopt, std::nullopt);
    QMenu* view = make_menu(bar, "View_Menu", Tr::tr("&View"));
    menus.scoreboard_window =
        make_command(window, view, "Scoreboard_Window", Tr::tr("&Scoreboard Window"), {QKeySequence(Qt::Key_F6)});
    menus.full_screen = make_command(window, view, "Full_Screen", Tr::tr("&Full Screen"), {QKeySequence(Qt::Key_F11)});
    menus.statistics =
        make_command(window, view, "Statistics", Tr::tr("S&tatistics"), {QKeySequence(Qt::CTRL | Qt::Key_T)});
    menus.quick_messages = make_command(window, view, "quick_messages", Tr::tr("&Quick Messages"), {});
    // Quick Messages and Scale Board are toggles, and the action keeps their on/off state.
    menus.quick_messages->setCheckable(true);
    menus.scale_board = make_command(window, view, "scale_board", Tr::tr("Scale &Board With Window"), {});
    menus.scale_board->setCheckable(true);

    QMenu* help = make_menu(bar, "Help_Menu", Tr::tr("&Help"));
    menus.about = make_command(window, help, "About", Tr::tr("&About..."), {QKeySequence(Qt::CTRL | Qt::Key_A)});
    menus.check_records = make_command(window, help, "Check_Records", Tr::tr("&Check Records"), {});
    // MainMenus is returned by value; it holds only pointers to actions owned by the menus.
    return menus;
}

/*
 * Builds View > Language as a group of checkable actions: an empty code stands for the system's
 * language, followed by each offered language under its own name. Choosing an action stores its
 * code; when the language this stored choice gives differs from the one installed now, `tell` says
 * that it takes effect from the next start.
 */
#include "main_window/language_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "languages.h"
#include "main_window/menus.h"

namespace {

struct LanguageMenuWords {
    Q_DECLARE_TR_FUNCTIONS(LanguageMenu)
};

// Each language by its own name, so that a player finds it in a language they cannot read.
QString own_name(const QString& code) {
    if (code == QLatin1String("de")) return QStringLiteral("Deutsch");
    if (code == QLatin1String("nl")) return QStringLiteral("Nederlands");
    return QStringLiteral("English");
}

}  // namespace

QMenu* add_language_menu(QMenu* view, std::function<void(const QString&)> tell) {
    QMenu* menu = view->addMenu(LanguageMenuWords::tr("&Language"));
    menu->setObjectName("Language_Menu");
    name_by_title(menu);  // a screen reader reads it by its title, as every other menu
    auto* group = new QActionGroup(menu);
    // The empty code comes first and is the system entry.
    QStringList codes{QString()};
    codes << languages::offered();
    const QString setting = languages::setting();
    for (const QString& code : codes) {
        QAction* action = menu->addAction(code.isEmpty() ? LanguageMenuWords::tr("&System Language") : own_name(code));
        action->setObjectName(code.isEmpty() ? QStringLiteral("Language_System") : QStringLiteral("Language_") + code);
        action->setCheckable(true);
        // A setting that is not among the offered codes, such as an empty one, checks the system
        // entry, so exactly one action is checked.
        action->setChecked(code == setting || (code.isEmpty() && !languages::offered().contains(setting)));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [code, tell] {
            languages::set_setting(code);
            if (languages::chosen() != languages::installed()) {
                tell(LanguageMenuWords::tr("Quendel speaks the language chosen from its next start."));
            }
        });
    }
    return menu;
}

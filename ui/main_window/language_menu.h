#pragma once

#include <QString>

#include <functional>

class QMenu;

// View > Language: the system's language, or English, Deutsch or Nederlands whatever the system
// says. The choice is remembered and shows from the next start on (`tell` says so), as every
// window words its texts when it is made.
QMenu* add_language_menu(QMenu* view, std::function<void(const QString&)> tell);

#pragma once

#include <QIcon>

// Tells Qt, and through it the desktop, which program this is: its name, version, domain and
// desktop entry. The name with no organisation name makes the program's data folder
// ~/.local/share/quendel. Callable before the application object exists.
void set_application_identity();

// The main window's icon: the installed icon theme's entry for the program where there is one,
// otherwise the icon the program draws itself.
QIcon application_window_icon();

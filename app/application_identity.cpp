/*
 * Registers the program's name, version, domain and desktop entry with Qt, and takes the window
 * icon from the icon theme, falling back to the drawn icon.
 */
#include "application_identity.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "artwork.h"
#include "quendel_identity.h"

void set_application_identity() {
    QCoreApplication::setApplicationName("quendel");
    QCoreApplication::setApplicationVersion(kQuendelVersion);
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setOrganizationDomain("quendel.org");
    QGuiApplication::setDesktopFileName(kDesktopId);
}

QIcon application_window_icon() { return QIcon::fromTheme(kDesktopId, program_icon()); }

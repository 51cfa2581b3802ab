// Tells the real-window test where things stand, from the program's own windows as they are laid
// out: it opens them offscreen, looks every control up by its objectName and prints its place,
// one line each, "NAME X Y WIDTH HEIGHT" in pixels:
//
//   client_area ...          the main window's client area (X and Y are 0)
//   NAME ...                 a control of the main window, from the client area's top-left corner
//   AboutVarnel/NAME ...     a control of the About window, from the About window's top-left corner
//   place/AboutVarnel ...    where the About window stands on the screen
//   place/PChange ...        where the player-change window stands on the screen
//
// Its files and settings go to a folder of its own, which it removes as it ends.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtCore/qtestsupport_core.h>

#include "program.h"
#include "quiet_notifier.h"
#include "recording_speaker.h"
#include "window_places.h"

namespace {

void print(QTextStream& out, const QString& name, const QRect& r) {
    out << name << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
}

// Every named widget inside `container`, measured from its top-left corner.
void print_controls(QTextStream& out, const QWidget* container, const QString& prefix) {
    for (const QWidget* widget : container->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
        print(out, prefix + widget->objectName(), QRect(widget->mapTo(container, QPoint(0, 0)), widget->size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());

    QuietNotifier notifier;
    quendel::RecordingSpeaker speaker;
    Program program(notifier, home.filePath("saved-game.txt"), &speaker);
    program.start();
    if (!QTest::qWaitFor([&] { return program.settled(); }, 20000)) return 1;

    QTextStream out(stdout);
    const QWidget* client = program.window().centralWidget();
    print(out, client->objectName(), client->rect());
    print_controls(out, client, "");
    if (const QWidget* about = program.dialogs().about_window()) print_controls(out, about, "AboutVarnel/");
    print(out, "place/AboutVarnel", kAboutWindowPlace);
    print(out, "place/PChange", kPlayerChangeWindowPlace);
    return 0;
}

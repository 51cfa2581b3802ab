// Quendel's own start-up sequence, ended right after the first painted frame.
#include <QApplication>

#include "application_identity.h"
#include "common/notifier.h"
#include "first_paint_exit.h"
#include "program.h"

int main(int argc, char** argv) {
    set_application_identity();
    QApplication app(argc, argv);
    DesktopNotifier notifier;
    Program program(notifier);
    program.start();
    // Watching from here, it sees the first paint before the program's own watch does, and so
    // ends before what the program does once its first frame is on the screen.
    FirstPaintExit exit_after_paint(&program.window());
    return app.exec();
}

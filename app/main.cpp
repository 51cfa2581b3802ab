#include <QApplication>

#include "common/notifier.h"
#include "program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    DesktopNotifier notifier;
    Program program(notifier);
    program.start();
    return app.exec();
}

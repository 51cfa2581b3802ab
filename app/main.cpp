/*
 * Answers help, version or a wrong command line before any display is opened. Otherwise it builds
 * the application, translations, notifier and Program, applies a league server given on the
 * command line before start, and runs the event loop.
 */
#include <QApplication>

#include <cstdio>

#include "application_identity.h"
#include "command_line.h"
#include "common/notifier.h"
#include "languages.h"
#include "program.h"

int main(int argc, char** argv) {
    set_application_identity();
    // Before the application object, which needs a display: --help and --version need none.
    if (const auto answer = answer_command_line(command_line_arguments(argc, argv))) {
        std::fputs(answer->standard_output.toLocal8Bit().constData(), stdout);
        std::fputs(answer->standard_error.toLocal8Bit().constData(), stderr);
        return answer->exit_status;
    }
    QApplication app(argc, argv);
    languages::install(languages::chosen());
    DesktopNotifier notifier;
    Program program(notifier);
    // QApplication takes its own options out of argv, so this second reading sees only the
    // program's.
    if (auto league = league_on_command_line(command_line_arguments(argc, argv)))
        program.league().use_command_line(std::move(*league));
    program.start();
    return app.exec();
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include "languages.h"

// The windows need a QApplication; without a display they run on the offscreen platform.
// The texts are English (a test of another language installs it). Test mode keeps every file the program writes out of the user's own folders, and the
// settings go to a folder of this run's own, so no run sees what an earlier one stored.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QTemporaryDir settings_dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_dir.path());
    // The program's texts as an English player reads them, whatever the machine's language.
    languages::install(QStringLiteral("en"));
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // Qt's painting threads come from its pool; one still ending as the process exits leaves
    // Qt's own bookkeeping of it behind, which the leak check would report.
    QThreadPool::globalInstance()->waitForDone();
    return failed;
}

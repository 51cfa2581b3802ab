#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// The windows need a QApplication; without a display they run on the offscreen platform.
// Test mode keeps every file the program writes out of the user's own folders.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

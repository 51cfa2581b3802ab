#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QWidget>

// Shows a window for a test. With QUENDEL_SHOT_DIR set, its picture is saved there as NAME.png
// to be looked at.
inline void show_and_shoot(QWidget& window, const QString& name) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString dir = qEnvironmentVariable("QUENDEL_SHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        window.grab().save(QDir(dir).filePath(name + ".png"));
    }
}

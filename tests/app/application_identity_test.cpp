// What the program tells Qt about itself, and the main window's icon from the icon theme.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "application_identity.h"
#include "artwork.h"
#include "main_window/main_window.h"
#include "program.h"
#include "quendel_identity.h"
#include "quiet_notifier.h"

namespace {

TEST(ApplicationIdentity, NamesTheProgramItsVersionDomainAndDesktopEntry) {
    set_application_identity();
    EXPECT_EQ(QCoreApplication::applicationName(), "quendel");
    EXPECT_EQ(QCoreApplication::applicationVersion(), kQuendelVersion);
    EXPECT_EQ(QCoreApplication::organizationDomain(), "quendel.org");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.quendel.Quendel");
    // The program's data folder is ~/.local/share/quendel, with no organisation folder above it.
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quendel");
}

QImage image_of(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A desktop whose icon theme is hicolor, in a folder of its own in place of the system's,
// empty or holding the program's icon.
class WindowIcon : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(themes_.isValid());
        saved_search_paths_ = QIcon::themeSearchPaths();
        saved_theme_ = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes_.path()});
        QIcon::setThemeName("hicolor");
        QDir(themes_.path()).mkpath("hicolor/32x32/apps");
        QFile index(themes_.filePath("hicolor/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
                    "[32x32/apps]\nSize=32\nContext=Applications\nType=Threshold\n");
    }
    void TearDown() override {
        QIcon::setThemeName(saved_theme_);
        QIcon::setThemeSearchPaths(saved_search_paths_);
    }

    // The program as it starts: the main window shows the drawn icon at first and the icon
    // chosen for good once it has painted.
    QImage settled_main_window_icon() {
        QuietNotifier notifier;
        Program program(notifier);
        MainWindow& window = program.window();
        const qint64 first_icon = window.windowIcon().cacheKey();
        EXPECT_EQ(image_of(window.windowIcon()), image_of(program_icon()));
        program.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowIcon().cacheKey() != first_icon; }));
        return image_of(window.windowIcon());
    }

    QTemporaryDir themes_;
    QStringList saved_search_paths_;
    QString saved_theme_;
};

TEST_F(WindowIcon, StaysTheDrawnIconWhenNoThemeHasTheProgram) {
    EXPECT_EQ(settled_main_window_icon(), image_of(program_icon()));
}

TEST_F(WindowIcon, ComesFromTheIconThemeWhereItIsInstalled) {
    QImage installed(32, 32, QImage::Format_ARGB32_Premultiplied);
    installed.fill(Qt::blue);
    ASSERT_TRUE(installed.save(themes_.filePath("hicolor/32x32/apps/org.quendel.Quendel.png")));
    EXPECT_EQ(settled_main_window_icon(), installed);
}

}  // namespace

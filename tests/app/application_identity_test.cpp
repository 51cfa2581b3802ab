// What the program tells Qt about itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>

#include "application_identity.h"
#include "quendel_identity.h"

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

}  // namespace

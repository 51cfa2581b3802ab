// The program with and without a league server: without one, no status line and nothing else;
// with one kept in the settings, the line under the main window says how the league stands.
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include "league_fixture.h"
#include "program.h"
#include "quiet_notifier.h"

using LeagueProgramTest = LeagueTest;

TEST_F(LeagueProgramTest, WithoutAServerTheMainWindowHasNoStatusLine) {
    QSettings().clear();
    QuietNotifier notifier;
    const QTemporaryDir data;
    Program program(notifier, data.filePath("saved-game.txt"));
    program.start();
    EXPECT_EQ(program.window().findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(program.league().sync(), nullptr);
    EXPECT_NE(program.window().findChild<QAction*>("League_Server"), nullptr);
}

TEST_F(LeagueProgramTest, WithAServerTheStatusLineSaysTheLeagueIsUpToDate) {
    QSettings().clear();
    quendel::LeagueSettings settings = league();
    settings.remember = true;
    ASSERT_TRUE(quendel::save_league_settings(QSettings().fileName(), settings));
    QuietNotifier notifier;
    const QTemporaryDir data;
    Program program(notifier, data.filePath("saved-game.txt"));
    program.start();
    QLabel* status = program.window().findChild<QLabel*>("league_status");
    ASSERT_NE(status, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString("League: up to date"), 30000);
    QSettings().clear();
}

// The league through the windows: the League Server dialog's Test Connection, and the statistics
// window's "League" view, whose changes are the server's and are refused, saying why, without it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "league/league_server.h"
#include "league/league_sync.h"
#include "league_fixture.h"
#include "league_server/league_server_dialog.h"
#include "quiet_notifier.h"
#include "statistics_window/statistics_window.h"

namespace {

constexpr int kBound = 30000;


// The League view as the program gives it: every change goes to the server through the sync.
StatisticsWindow::LeagueView league_view(quendel::LeagueSync& sync) {
    using Done = StatisticsWindow::LeagueView::Done;
    StatisticsWindow::LeagueView view;
    view.path = sync.cache_path();
    view.rename = [&sync](const QString& name, const QString& new_name, Done done) {
        sync.change([=](quendel::LeagueServer& server, QString* why) { return server.rename_player(name, new_name, why); },
                    std::move(done));
    };
    view.merge = [&sync](const QString& from, const QString& into, Done done) {
        sync.change([=](quendel::LeagueServer& server, QString* why) { return server.merge_players(from, into, why); },
                    std::move(done));
    };
    view.delete_match = [&sync](const QString& id, Done done) {
        sync.change([=](quendel::LeagueServer& server, QString* why) { return server.delete_match(id, why); },
                    std::move(done));
    };
    return view;
}

}  // namespace

using LeagueViewTest = LeagueTest;

TEST_F(LeagueViewTest, TestConnectionSaysConnectedOrWhyNot) {
    struct Case {
        const char* name;
        std::function<void(quendel::LeagueSettings&)> change;
        const char* result;
    };
    const Case cases[] = {
        {"right", [](quendel::LeagueSettings&) {}, "Connected."},
        {"wrong password", [](quendel::LeagueSettings& s) { s.password = "nope"; }, "Not connected: password refused."},
        {"TLS required", [](quendel::LeagueSettings& s) { s.tls_required = true; },
         "Not connected: the server does not offer TLS."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quendel::LeagueSettings settings = league();
        c.change(settings);
        LeagueServerDialog dialog(settings);
        EXPECT_EQ(dialog.settings(), settings);
        dialog.findChild<QPushButton*>("league_test")->click();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.test_result(), QString(c.result), kBound);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("league_password")->echoMode(), QLineEdit::Password);
    }
}

TEST_F(LeagueViewTest, TheStatisticsWindowShowsTheLeagueAndItsChangesNeedTheServer) {
    Board a, b;
    record(a, "Anna", "Ben");
    record(b, "Cleo", "Dan");
    const quendel::LeagueSettings settings = league();
    quendel::LeagueSync sync_a(settings, a.records(), quick_sync());
    quendel::LeagueSync sync_b(settings, b.records(), quick_sync());
    QTRY_COMPARE_WITH_TIMEOUT(matches_in(sync_b.cache_path()), 2, kBound);

    QuietNotifier notifier;
    StatisticsWindow window(b.records(), notifier);
    auto* player = window.findChild<QComboBox*>("player");
    EXPECT_EQ(player->count(), 2);  // this board: Cleo and Dan
    EXPECT_EQ(window.findChild<QComboBox*>("records_source"), nullptr);
    window.set_league(league_view(sync_b));
    auto* source = window.findChild<QComboBox*>("records_source");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->itemText(0), "This board");
    EXPECT_EQ(source->itemText(1), "League");
    source->setCurrentIndex(1);
    EXPECT_EQ(player->count(), 4);
    ASSERT_TRUE(window.show_player("Anna"));

    window.findChild<QLineEdit*>("new_name")->setText("Annie");
    window.findChild<QPushButton*>("rename")->click();
    QTRY_VERIFY_WITH_TIMEOUT(window.show_player("Annie"), kBound);  // made on the server, brought down

    ASSERT_TRUE(cluster().stop());
    window.findChild<QLineEdit*>("new_name")->setText("Ann");
    window.findChild<QPushButton*>("rename")->click();
    QTRY_COMPARE_WITH_TIMEOUT(notifier.messages.size(), std::size_t(1), kBound);
    EXPECT_EQ(notifier.messages.front(), "The player was not changed: server unreachable.");
    EXPECT_TRUE(window.show_player("Annie"));
    ASSERT_TRUE(cluster().start());
}

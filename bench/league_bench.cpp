// The league's server at the size of a league: starts a PostgreSQL server of its own on this
// machine and times one board sending MATCHES matches through the sync; BOARDS boards sending
// PER_BOARD matches each at once (each its own connection and thread), then counts that none is
// doubled or lost; a new board bringing every match down; and the statistics window's League
// view opened on a league of LEAGUE matches (the rest added straight to the board's copy).
//   league_bench [MATCHES] [BOARDS] [PER_BOARD] [LEAGUE]   (10000 50 200 100000)
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "league/league_cache.h"
#include "league/league_server.h"
#include "league/league_sync.h"
#include "made_up_matches.h"
#include "postgres_server.h"
#include "quiet_notifier.h"
#include "records/records_database.h"
#include "statistics_window/statistics_window.h"

using namespace quendel;

namespace {

std::string player(int n) { return QString("Player %1").arg(n % 60, 2, 10, QChar('0')).toStdString(); }

MatchRecord nth_match(std::mt19937& rng, int n) { return made_up::random_501_match(rng, player(n), player(n + 7), 2); }

// Waits, with the events running, until done() or ten minutes; false if it never came.
template <typename Done>
bool wait_for(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 600000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

void fill_board(const QString& records, int matches, std::mt19937& rng) {
    RecordsDatabase db;
    db.open(records);
    QSqlQuery(db.connection()).exec("PRAGMA synchronous = OFF");  // the setting up, not what is timed
    for (int n = 0; n < matches; ++n) db.write_match(MatchKey::make_new(), nth_match(rng, n));
}

int count(PostgresServer& server, const QString& sql) { return server.psql("league", sql).toInt(); }

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto arg = [&](int i, int fallback) { return args.size() > i ? args[i].toInt() : fallback; };
    const int matches = arg(1, 10000), boards = arg(2, 50), per_board = arg(3, 200), league_size = arg(4, 100000);

    PostgresServer server;
    if (!server.ok()) {
        std::fprintf(stderr, "league_bench: %s\n", qPrintable(server.error()));
        return 1;
    }
    const LeagueSettings settings = server.league("league");
    std::mt19937 rng(35);
    LeagueSync::Options options;
    options.sync_interval_ms = 100;

    // One board sends its matches.
    QTemporaryDir first;
    const QString first_records = first.filePath("quendel.sqlite");
    fill_board(first_records, matches, rng);
    QElapsedTimer timer;
    timer.start();
    {
        LeagueSync sync(settings, first_records, options);
        wait_for([&] { return sync.status() == "League: up to date"; });
    }
    const double one_board_s = timer.elapsed() / 1000.0;
    std::printf("one board sends %d matches: %.1f s (%.1f ms a match)\n", matches, one_board_s,
                1000.0 * one_board_s / std::max(matches, 1));

    // Many boards at once, each its own connection and thread.
    std::vector<std::thread> threads;
    std::vector<int> failures(std::size_t(boards), 0);
    timer.restart();
    for (int b = 0; b < boards; ++b)
        threads.emplace_back([&, b] {
            std::mt19937 board_rng{unsigned(b)};
            LeagueServer connection;
            if (connection.open(settings) != LeagueAccess::ReadWrite) {
                failures[std::size_t(b)] = per_board;
                return;
            }
            for (int n = 0; n < per_board; ++n)
                if (!connection.upload(MatchKey::make_new(), nth_match(board_rng, n + b)))
                    ++failures[std::size_t(b)];
        });
    for (std::thread& t : threads) t.join();
    const double many_s = timer.elapsed() / 1000.0;
    int failed = 0;
    for (int f : failures) failed += f;
    const int on_server = count(server, "SELECT count(*) FROM matches");
    const int distinct = count(server, "SELECT count(DISTINCT uid) FROM matches");
    std::printf("%d boards send %d matches each at once: %.1f s; on the server %d of %d, %d distinct, %d failed\n",
                boards, per_board, many_s, on_server, matches + boards * per_board, distinct, failed);

    // A new board brings the league down.
    QTemporaryDir second;
    const QString second_records = second.filePath("quendel.sqlite");
    timer.restart();
    QString cache_path;
    {
        LeagueSync sync(settings, second_records, options);
        cache_path = sync.cache_path();
        wait_for([&] { return sync.status() == "League: up to date"; });
    }
    RecordsDatabase cache;
    cache.open(cache_path, RecordsDatabase::Mode::ReadOnly);
    std::printf("a new board brings down %d matches: %.1f s\n", cache.match_count(), timer.elapsed() / 1000.0);
    cache.close();

    // The League view at the league's size.
    {
        LeagueCache grow;
        grow.open(cache_path);
        const int have = grow.records().match_count();
        QSqlQuery(grow.records().connection()).exec("PRAGMA synchronous = OFF");
        for (int n = have; n < league_size; ++n) grow.records().write_match(MatchKey::make_new(), nth_match(rng, n));
    }
    QuietNotifier notifier;
    StatisticsWindow window(second_records, notifier);
    StatisticsWindow::LeagueView view;
    view.path = cache_path;
    window.set_league(view);
    window.show();
    timer.restart();
    window.findChild<QComboBox*>("records_source")->setCurrentIndex(1);
    window.show_player(QString::fromStdString(player(0)));
    QCoreApplication::processEvents();
    std::printf("statistics window, League view of %d matches, a player's figures shown: %lld ms\n", league_size,
                timer.elapsed());
    return on_server == distinct && on_server == matches + boards * per_board ? 0 : 1;
}

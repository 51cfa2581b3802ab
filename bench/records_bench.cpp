// The match records at the size of a club's years: fills a database with 10,000 matches of 501
// (about two million darts) through the recorder, then times recording one more finished match,
// the recorder's record() call as the board makes it, loading a player with 2,000 matches, the
// head to head of two players, opening the full database (with its check), opening the statistics
// window on the player with 2,000 matches (figures and chart drawn, offscreen), and the CSV export,
// and reports the size of the database and of the exported files.
//   records_bench [MATCHES] [FOLDER]   (FOLDER keeps the database; MATCHES 0 times the one there)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

#include <time.h>
#include <vector>

#include "made_up_matches.h"
#include "quiet_notifier.h"
#include "records/csv_export.h"
#include "records/match_recorder.h"
#include "records/records_database.h"
#include "statistics_window/statistics_window.h"

using namespace quendel;

namespace {

constexpr int kPlayers = 50;
constexpr int kOnePlayerEvery = 5;  // "Player 00" plays every fifth match: 2,000 of 10,000

std::string player(int n) { return QString("Player %1").arg(n, 2, 10, QChar('0')).toStdString(); }

// Matches far apart in time, one pair of players each, Player 00 in every fifth.
MatchRecord nth_match(std::mt19937& rng, int n, MatchKey* key) {
    const int a = n % kOnePlayerEvery == 0 ? 0 : 1 + int(rng() % (kPlayers - 1));
    int b = 1 + int(rng() % (kPlayers - 1));
    if (b == a) b = b % (kPlayers - 1) + 1;
    *key = {QString("bench-%1").arg(n),
            QDateTime::fromMSecsSinceEpoch(1767225600000LL + qint64(n) * 3600 * 1000, Qt::UTC)};
    return made_up::random_501_match(rng, player(a), player(b), 3);  // first to 3 legs: some 200 darts
}

// Wall time, and the CPU time of this thread, which a machine busy with other work inflates less.
double cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Samples {
    std::vector<double> wall, cpu;

    template <typename Work>
    auto time(Work work) {
        QElapsedTimer t;
        const double cpu_start = cpu_ms();
        t.start();
        auto result = work();
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(cpu_ms() - cpu_start);
        return result;
    }
    static double at(std::vector<double> v, double q) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
    }
    void row(const QString& what, double high = 0.99) const {
        std::printf("| %-46s | %7zu | %11.3f | %11.3f | %11.3f |\n", what.toUtf8().constData(), wall.size(),
                    at(wall, 0.5), at(wall, high), at(cpu, 0.5));
    }
};

qint64 size_on_disk(const QString& path) {
    qint64 size = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) size += QFileInfo(path + suffix).size();
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int matches = argc > 1 ? std::max(0, atoi(argv[1])) : 10000;  // 0: time the database in FOLDER
    QTemporaryDir scratch;
    const QString folder = argc > 2 ? QString(argv[2]) : scratch.path();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("quendel.sqlite");
    if (matches > 0) QFile::remove(path);
    std::mt19937 rng(20261212);

    // Fill through the recorder, as the program records; the board's side of it is record().
    Samples record_call;
    long long darts = 0;
    QElapsedTimer fill;
    fill.start();
    {
        MatchRecorder recorder(path);
        QObject::connect(&recorder, &MatchRecorder::problem,
                         [](const QString& m) { std::fprintf(stderr, "records_bench: %s\n", qPrintable(m)); });
        for (int n = 0; n < matches; ++n) {
            MatchKey key;
            const MatchRecord match = nth_match(rng, n, &key);
            for (const LegRecord& leg : match.legs)
                for (const Visit& visit : leg.visits) darts += long(visit.darts.size());
            record_call.time([&] {
                recorder.record(key, match);
                return 0;
            });
            if (n % 100 == 99) recorder.flush();  // keep the queue short, as a club's evening would
        }
        recorder.flush();
    }
    const double fill_s = double(fill.elapsed()) / 1000;

    RecordsDatabase db;
    Samples open_full;
    for (int run = 0; run < 5; ++run) open_full.time([&] { return db.open(path); });

    Samples record_one;
    for (int n = 0; n < 100; ++n) {
        MatchKey key;
        const MatchRecord match = nth_match(rng, matches + n, &key);
        if (!record_one.time([&] { return db.write_match(key, match); }))
            std::fprintf(stderr, "records_bench: a match was not recorded\n");
    }

    const auto busiest = db.find_player(player(0));
    const auto other = db.find_player(player(1));
    Samples load, versus, list, figures;
    std::size_t loaded = 0, met = 0;
    for (int run = 0; run < 9 && busiest && other; ++run) {
        loaded = load.time([&] { return db.player_matches(busiest->id).size(); });
        met = versus.time([&] { return db.head_to_head(busiest->id, other->id).size(); });
        list.time([&] { return db.players().size(); });
        figures.time([&] { return db.player_figures(busiest->id).size(); });
    }

    // The window as the program opens it: its own connection, the busiest player first in the
    // list (Player 00), the figures worked out and the whole window, chart and all, drawn.
    Samples window;
    QuietNotifier notifier;
    for (int run = 0; run < 9; ++run) {
        const QImage picture = window.time([&] {
            StatisticsWindow statistics(path, notifier);
            statistics.show();
            return statistics.grab().toImage();
        });
        if (picture.isNull()) std::fprintf(stderr, "records_bench: the window was not drawn\n");
        QApplication::processEvents();
    }

    Samples csv;
    QTemporaryDir csv_folder;
    if (!csv.time([&] { return export_records_csv(db, csv_folder.path()); }))
        std::fprintf(stderr, "records_bench: the export failed\n");
    qint64 csv_bytes = 0;
    for (const char* name : {kMatchesCsv, kLegsCsv, kDartsCsv})
        csv_bytes += QFileInfo(QDir(csv_folder.path()).filePath(name)).size();
    const int stored = db.match_count();
    db.close();

    std::printf("%d matches, %lld darts recorded through the recorder in %.1f s (%.2f ms a match)\n", matches, darts,
                fill_s, matches ? fill_s * 1000 / matches : 0.0);
    std::printf("\n| %-46s | %7s | %11s | %11s | %11s |\n", "measure", "samples", "median ms", "p99/max ms",
                "CPU ms");
    std::printf("|------------------------------------------------|---------|-------------|-------------|-------------|\n");
    record_call.row("record() on the board's thread");
    record_one.row("recording one finished 501 match (its thread)");
    load.row(QString("loading a player's %1 matches").arg(loaded), 1);
    versus.row(QString("head to head (%1 matches)").arg(met), 1);
    figures.row(QString("a player's %1 matches' figures (no darts)").arg(loaded), 1);
    list.row("listing the players", 1);
    open_full.row("opening the full database (checked)", 1);
    window.row(QString("statistics window on %1 matches, drawn").arg(loaded), 1);
    csv.row("CSV export of everything", 1);
    std::printf("\nDatabase: %d matches, %.1f MB on disk (goal: under 200 MB); the CSV files %.1f MB\n", stored,
                double(size_on_disk(path)) / 1e6, double(csv_bytes) / 1e6);
    return 0;
}

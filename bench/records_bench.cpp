// The match records at a league's size: one database grown to 1,000, 10,000 and 100,000 matches
// of 501 (about 200 darts each), and at each size the times of opening the statistics window on
// the busiest player (a fifth of all matches), the head to head of two players, the player list,
// reading the busiest player's figures, opening the database (its header and layout, and read
// whole as after an unclean end), recording one more finished match as the recorder does, the
// CSV export, and the size of the file.
//   records_bench [SIZE...] [--folder FOLDER] [--no-export]
// The fill is fast (no sync per match, the first 1,000 made-up matches used again with other
// players and dates); the recording path is timed on its own, synced as the recorder syncs.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include <time.h>
#include <vector>

#include "made_up_matches.h"
#include "quiet_notifier.h"
#include "records/csv_export.h"
#include "records/records_database.h"
#include "statistics_window/statistics_window.h"

using namespace quendel;

namespace {

constexpr int kPlayers = 50;
constexpr int kOnePlayerEvery = 5;  // "Player 00" plays every fifth match
constexpr int kMadeUp = 1000;       // distinct matches, used again beyond

std::string player(int n) { return QString("Player %1").arg(n, 2, 10, QChar('0')).toStdString(); }

// The nth match: an hour after the one before, one pair of players, Player 00 in every fifth.
class Matches {
public:
    Matches() {
        for (int n = 0; n < kMadeUp; ++n) made_.push_back(made_up::random_501_match(rng_, "", "", 3));
    }
    MatchRecord nth(int n, MatchKey* key) {
        const int a = n % kOnePlayerEvery == 0 ? 0 : 1 + int(rng_() % (kPlayers - 1));
        int b = 1 + int(rng_() % (kPlayers - 1));
        if (b == a) b = b % (kPlayers - 1) + 1;
        *key = {QString("bench-%1").arg(n),
                QDateTime::fromMSecsSinceEpoch(1767225600000LL + qint64(n) * 3600 * 1000, Qt::UTC)};
        MatchRecord match = made_[std::size_t(n % kMadeUp)];
        match.settings.names[0] = player(a);
        match.settings.names[1] = player(b);
        return match;
    }

private:
    std::mt19937 rng_{20261212};
    std::vector<MatchRecord> made_;
};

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
    void row(int size, const QString& what, double high = 1) const {
        std::printf("| %7d | %-52s | %7zu | %10.3f | %10.3f | %10.3f |\n", size, what.toUtf8().constData(),
                    wall.size(), at(wall, 0.5), at(wall, high), at(cpu, 0.5));
        std::fflush(stdout);
    }
};

qint64 size_on_disk(const QString& path) {
    qint64 size = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) size += QFileInfo(path + suffix).size();
    return size;
}

void sync_each_write(RecordsDatabase& db, bool sync) {
    QSqlQuery(db.connection()).exec(sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> sizes;
    QString folder;
    bool export_too = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--folder") && i + 1 < argc) folder = argv[++i];
        else if (!std::strcmp(argv[i], "--no-export")) export_too = false;
        else sizes.push_back(std::max(1, atoi(argv[i])));
    }
    if (sizes.empty()) sizes = {1000, 10000, 100000};
    std::sort(sizes.begin(), sizes.end());
    QTemporaryDir scratch;
    if (folder.isEmpty()) folder = scratch.path();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("quendel.sqlite");
    for (const char* suffix : {"", "-wal", "-shm", ".closed"}) QFile::remove(path + suffix);

    Matches matches;
    RecordsDatabase db;
    if (db.open(path) != RecordsAccess::ReadWrite) {
        std::fprintf(stderr, "records_bench: %s cannot be opened\n", qPrintable(path));
        return 1;
    }
    int next = 0;
    std::printf("| matches | %-52s | samples | median ms |    max ms |     CPU ms |\n", "measure");
    std::printf("|---------|------------------------------------------------------|---------|------------|------------|------------|\n");
    for (const int size : sizes) {
        QElapsedTimer fill;
        fill.start();
        sync_each_write(db, false);
        for (; next < size - 20; ++next) {
            MatchKey key;
            const MatchRecord match = matches.nth(next, &key);
            if (!db.write_match(key, match)) std::fprintf(stderr, "records_bench: a match was not written\n");
        }
        sync_each_write(db, true);
        std::fprintf(stderr, "records_bench: filled to %d matches in %.1f s\n", next, double(fill.elapsed()) / 1000);

        // The last 20 matches as the recorder records them: one synced transaction each.
        Samples record_one;
        for (; next < size; ++next) {
            MatchKey key;
            const MatchRecord match = matches.nth(next, &key);
            if (!record_one.time([&] { return db.write_match(key, match); }))
                std::fprintf(stderr, "records_bench: a match was not recorded\n");
        }
        db.close();

        Samples open_quick, open_whole;
        RecordsDatabase opened;
        for (int run = 0; run < 3; ++run) {
            open_quick.time([&] { return opened.open(path); });
            opened.close();
        }
        {  // seconds at a league's size: once
            open_whole.time([&] {
                return opened.open(path, RecordsDatabase::Mode::ReadWrite, nullptr, RecordsDatabase::Check::Whole);
            });
        }
        opened.close();
        db.open(path);

        const auto busiest = db.find_player(player(0));
        const auto other = db.find_player(player(1));
        Samples versus, list, figures;
        std::size_t rows = 0, met = 0;
        for (int run = 0; run < 7 && busiest && other; ++run) {
            met = versus.time([&] { return db.head_to_head(busiest->id, other->id).size(); });
            list.time([&] { return db.players().size(); });
            rows = figures.time([&] { return db.player_figures(busiest->id).size(); });
        }

        // The window as the program opens it: its own connection, the busiest player first in the
        // list (Player 00), the figures worked out and the whole window, chart and all, drawn.
        Samples window;
        QuietNotifier notifier;
        for (int run = 0; run < 7; ++run) {
            const QImage picture = window.time([&] {
                StatisticsWindow statistics(path, notifier);
                statistics.show();
                return statistics.grab().toImage();
            });
            if (picture.isNull()) std::fprintf(stderr, "records_bench: the window was not drawn\n");
            QApplication::processEvents();
        }

        Samples csv;
        qint64 csv_bytes = 0;
        if (export_too) {
            QTemporaryDir csv_folder(QDir(folder).filePath("csv-XXXXXX"));
            if (!csv.time([&] { return export_records_csv(db, csv_folder.path()); }))
                std::fprintf(stderr, "records_bench: the export failed\n");
            for (const char* name : {kMatchesCsv, kLegsCsv, kDartsCsv})
                csv_bytes += QFileInfo(QDir(csv_folder.path()).filePath(name)).size();
        }

        window.row(size, QString("statistics window on %1 matches, drawn").arg(rows));
        figures.row(size, QString("a player's %1 matches' figures (no darts)").arg(rows));
        versus.row(size, QString("head to head (%1 matches, every dart)").arg(met));
        list.row(size, "listing the players");
        open_quick.row(size, "opening the database (header and layout)");
        open_whole.row(size, "opening it read whole (after an unclean end)");
        record_one.row(size, "recording one finished 501 match (synced)");
        if (export_too) csv.row(size, QString("CSV export of everything (%1 MB)").arg(double(csv_bytes) / 1e6, 0, 'f', 0));
        std::printf("| %7d | %-52s | | %.1f MB on disk | | |\n", size, "the database file",
                    double(size_on_disk(path)) / 1e6);
        std::fflush(stdout);
    }
    db.close();
    return 0;
}

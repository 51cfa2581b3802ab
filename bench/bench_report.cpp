// Start-up and memory of Quendel side by side with the bare baseline window, launched
// alternately: to the first frame painted (the program ends then), and under X also to the main
// window mapped, as a watcher outside the program sees it. Run through bench/run.sh.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <vector>

#include "map_watch.h"

namespace {

// Figures of one launch: the time until the process exited, under a watcher also the time its main
// window was mapped, and the peak resident set size the program printed, or -1 if it printed none.
struct Launch {
    double millis = 0;
    double mapped_millis = 0;  // under X: when the main window was mapped
    long peak_rss_kib = -1;
};

// Both main windows are 664 pixels wide or more; the About window is narrower.
constexpr int kMainWindowMinWidth = 600;

// The clock starts before the process does, so both times include creating it. The map is awaited
// first, while the program runs, then its exit. A timeout, a non-zero exit code or a window that
// never mapped ends the whole bench with exit code 1.
Launch launch(const QString& program, const QProcessEnvironment& env, MapWatch* watch = nullptr) {
    QProcess process;
    process.setProcessEnvironment(env);
    // Cleared first so that a map seen during an earlier launch is not counted for this one.
    if (watch) watch->clear();
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    std::optional<qint64> mapped;
    if (watch) mapped = watch->wait_for_map(clock, kMainWindowMinWidth, 30000);
    if (!process.waitForFinished(30000) || process.exitCode() != 0 || (watch && !mapped)) {
        std::fprintf(stderr, "bench_report: %s did not finish cleanly\n", qPrintable(program));
        std::exit(1);
    }
    Launch result;
    result.millis = clock.nsecsElapsed() / 1e6;
    if (mapped) result.mapped_millis = *mapped / 1e6;
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const qsizetype at = out.indexOf("peak_rss_kib=");
    // The key is 13 characters long, so the number starts right after it and runs to the line's
    // end: "peak_rss_kib=51200" gives 51200.
    if (at >= 0) result.peak_rss_kib = out.mid(at + 13).section('\n', 0, 0).toLong();
    return result;
}

// Takes its own copy, so sorting leaves the caller's samples in launch order. For an even count it
// picks the upper of the two middle values: with 20 runs, the 11th smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One table row: the sample count, each program's minimum and median, and the ratio of the
// medians, so 120 ms against 100 ms shows 1.20.
void print_times(const char* what, const QString& platform, const std::vector<double>& quendel_ms,
                 const std::vector<double>& baseline_ms) {
    const double qm = median(quendel_ms), bm = median(baseline_ms);
    std::printf("| %s, %-9s | %4zu | %7.1f | %7.1f | %7.1f | %7.1f | %5.2f |\n", what, qPrintable(platform),
                quendel_ms.size(), *std::min_element(quendel_ms.begin(), quendel_ms.end()), qm,
                *std::min_element(baseline_ms.begin(), baseline_ms.end()), bm, qm / bm);
}

// With no display there is no watcher: only offscreen runs, the mapped times stay 0, and their row
// is not printed.
void compare_startup(const QString& dir, const QString& platform, const QString& display, int runs) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", platform);
    std::optional<MapWatch> watch;
    if (!display.isEmpty()) {
        env.insert("DISPLAY", display);
        watch.emplace(display);
        if (!watch->connected()) {
            std::fprintf(stderr, "bench_report: cannot watch display %s\n", qPrintable(display));
            std::exit(1);
        }
    }
    MapWatch* watching = watch ? &*watch : nullptr;
    std::vector<double> quendel_ms, baseline_ms, quendel_mapped, baseline_mapped, quendel_rss, baseline_rss;
    // These two launches only warm the file cache and are not recorded.
    launch(dir + "/startup_probe", env, watching);  // warm the file cache for both
    launch(dir + "/baseline_window", env, watching);
    // The two programs alternate within each run, so a change in the machine's load during the
    // bench falls on both alike.
    for (int i = 0; i < runs; ++i) {
        const Launch q = launch(dir + "/startup_probe", env, watching);
        const Launch b = launch(dir + "/baseline_window", env, watching);
        quendel_ms.push_back(q.millis);
        baseline_ms.push_back(b.millis);
        quendel_mapped.push_back(q.mapped_millis);
        baseline_mapped.push_back(b.mapped_millis);
        // A launch that printed no peak gives -1 KiB here, about -0.001 MiB.
        quendel_rss.push_back(q.peak_rss_kib / 1024.0);
        baseline_rss.push_back(b.peak_rss_kib / 1024.0);
    }
    print_times("to the first frame ms", platform, quendel_ms, baseline_ms);
    if (watch) print_times("to the window mapped ms", platform, quendel_mapped, baseline_mapped);
    std::printf("| peak RSS MiB, %-8s | %4d | %7.1f | %7.1f | %7.1f | %7.1f | %+5.1f MiB |\n", qPrintable(platform),
                runs, *std::min_element(quendel_rss.begin(), quendel_rss.end()), median(quendel_rss),
                *std::min_element(baseline_rss.begin(), baseline_rss.end()), median(baseline_rss),
                median(quendel_rss) - median(baseline_rss));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const QStringList args = app.arguments();
    // The value is the argument after "--runs"; without the option, 20 runs are made.
    const int runs = args.contains("--runs") ? args.at(args.indexOf("--runs") + 1).toInt() : 20;
    const QString display = args.contains("--display") ? args.at(args.indexOf("--display") + 1) : QString();

    std::printf("| measure                 | runs | Quendel min | Quendel median | baseline min | baseline median | Quendel vs baseline (medians) |\n");
    std::printf("|-------------------------|------|-------------|----------------|--------------|-----------------|-------------------------------|\n");
    compare_startup(dir, "offscreen", QString(), runs);
    // The xcb row, which also times the window mapped, runs only when --display names a display.
    if (!display.isEmpty()) compare_startup(dir, "xcb", display, runs);
    std::fflush(stdout);
    return 0;
}

// Times one dart in-process on the offscreen platform: from the click on a target until the
// handler has returned and Qt has painted what the dart changed in the window; then the same with
// the scoreboard window open at 1920 x 1080 and at 3840 x 2160, whose changed parts are painted as
// well, the darts that pass the turn (the scoreboard window shows another team to throw) also on
// lines of their own. Also times
// one scoreboard redraw alone, its boxes painted whole; one long match of misses, timed at its
// start, middle and end, with the memory it holds; and reads the peak resident set size after
// 1,000 and after 100,000 darts.
#include <QApplication>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "board_geometry.h"
#include "first_paint_exit.h"
#include "main_window/layout.h"
#include "program.h"
#include "quiet_notifier.h"
#include "match_session.h"
#include "scoreboard_window/scoreboard_window.h"

// Under valgrind --tool=callgrind --collect-atstart=no, DART_BENCH_PROFILE=1 counts the
// instructions of the darts with the scoreboard window open, and nothing else.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUENDEL_TOGGLE_COLLECT CALLGRIND_TOGGLE_COLLECT
#else
#define QUENDEL_TOGGLE_COLLECT \
    do {                       \
    } while (false)
#endif

namespace {

// Wall time, or with DART_BENCH_CPU set this thread's processor time, which other work on a busy
// machine changes less.
class Stopwatch {
public:
    void start() { started_ = now(); }
    double micros() const { return (now() - started_) / 1000.0; }
    static bool cpu() { return qEnvironmentVariableIsSet("DART_BENCH_CPU"); }

private:
    static qint64 now() {
        timespec t{};
        clock_gettime(cpu() ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    qint64 started_ = 0;
};

struct Bench {
    MainWindow& window;
    std::mt19937 rng{20261211};
    std::vector<QWidget*> targets;
    std::vector<QWidget*> boxes;
    QWidget* scoreboard_window = nullptr;  // painted with the boxes once it is open

    explicit Bench(MainWindow& w) : window(w) {
        for (const auto& number : kNumberTargets) {
            for (int index = 0; index < 3; ++index) targets.push_back(child(target_object_name(number.number, index)));
        }
        targets.push_back(child("bull"));
        targets.push_back(child("dbl_bull"));
        for (const char* name : {"display", "round_num", "team_no", "dart_num"}) boxes.push_back(child(name));
    }

    QWidget* child(const std::string& name) const {
        auto* widget = window.findChild<QWidget*>(QString::fromStdString(name));
        if (!widget) {
            std::fprintf(stderr, "dart_bench: no control named %s\n", name.c_str());
            std::exit(1);
        }
        return widget;
    }

    void start_game(const char* option, int team_index) {
        QTest::keyClick(&window, Qt::Key_F5);
        window.findChild<QRadioButton*>(option)->setChecked(true);
        window.findChild<QRadioButton*>(QString::fromStdString(two_play_name(team_index)))->setChecked(true);
        QTest::mouseClick(child("continue"), Qt::LeftButton);
    }

    QWidget* random_offered_target() {
        std::vector<QWidget*> offered;
        for (QWidget* t : targets) {
            if (t->isVisible()) offered.push_back(t);
        }
        return offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(rng)];
    }

    // What Qt paints of the windows at their next update: the parts the dart changed.
    void paint_what_changed() {
        QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
        if (scoreboard_window) QCoreApplication::sendPostedEvents(scoreboard_window, QEvent::UpdateRequest);
    }

    // The scoreboard boxes painted whole, as when the window is uncovered.
    void repaint_boxes() {
        for (QWidget* box : boxes) box->repaint();
    }

    // Throws darts into the game chosen by option; a won game is started again (not timed).
    // turn_changes: where given, the times of the darts after which another team is to throw.
    std::vector<double> darts(const char* option, int count, std::vector<double>* turn_changes = nullptr) {
        std::vector<double> micros;
        micros.reserve(count);
        int team_index = 0;
        start_game(option, team_index);
        Stopwatch clock;
        for (int i = 0; i < count; ++i) {
            if (window.session().state().game_done) {
                team_index = (team_index + 1) % 3;
                start_game(option, team_index);
            }
            QWidget* target = random_offered_target();
            const int team_before = window.session().state().cur_team;
            const bool profile = turn_changes && qEnvironmentVariableIsSet("DART_BENCH_PROFILE");
            clock.start();
            if (profile) QUENDEL_TOGGLE_COLLECT;
            QTest::mouseClick(target, Qt::LeftButton);
            paint_what_changed();
            if (profile) QUENDEL_TOGGLE_COLLECT;
            micros.push_back(clock.micros());
            const quendel::MatchState& after = window.session().state();
            if (turn_changes && after.cur_team != team_before && !after.game_done) {
                turn_changes->push_back(micros.back());
            }
            QCoreApplication::processEvents();
        }
        return micros;
    }

    // Misses thrown into one game that never ends (a click on the board's number ring), the turn
    // passing every third dart, as one long match of legs and sets grows.
    std::vector<double> misses(const char* option, int count) {
        std::vector<double> micros;
        micros.reserve(count);
        start_game(option, 0);
        const double radians = 100 * std::numbers::pi / 180.0;
        const QPoint number_ring(static_cast<int>(board::kCentre + board::kRadii.numbers * std::sin(radians)),
                                 static_cast<int>(board::kCentre - board::kRadii.numbers * std::cos(radians)));
        QWidget* board_area = window.centralWidget();
        Stopwatch clock;
        for (int i = 0; i < count; ++i) {
            clock.start();
            QTest::mouseClick(board_area, Qt::LeftButton, {}, number_ring);
            paint_what_changed();
            micros.push_back(clock.micros());
            QCoreApplication::processEvents();
        }
        if (static_cast<int>(window.session().play()->done_count()) != count) {
            std::fprintf(stderr, "dart_bench: the long match took %zu of %d misses\n",
                         window.session().play()->done_count(), count);
            std::exit(1);
        }
        return micros;
    }

    std::vector<double> redraws(int count) {
        std::vector<double> micros;
        Stopwatch clock;
        for (int i = 0; i < count; ++i) {
            clock.start();
            window.print_scoreboard(
                quendel::render_scoreboard(window.session().state(), window.session().play()->settings().names));
            repaint_boxes();
            micros.push_back(clock.micros());
        }
        return micros;
    }
};

void report(const char* what, std::vector<double> micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    const double median_ms = micros[micros.size() / 2] / 1000.0;
    const double p99_ms = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)] / 1000.0;
    std::printf("| %-30s | %7zu | %9.3f | %9.3f | %11.1f %% |\n", what, micros.size(), median_ms, p99_ms,
                100.0 * p99_ms / 16.7);
}

// The resident set size now, in KiB (VmRSS).
long rss_kib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

double median_ms(const std::vector<double>& micros, int from, int to) {
    to = std::min<int>(to, static_cast<int>(micros.size()));
    std::vector<double> part(micros.begin() + std::min(from, to), micros.begin() + to);
    if (part.empty()) return 0.0;
    std::sort(part.begin(), part.end());
    return part[part.size() / 2] / 1000.0;
}

void report_long_match(const char* what, const std::vector<double>& micros) {
    std::printf("| %-30s | %11.3f | %11.3f | %12.3f |\n", what, median_ms(micros, 0, 100), median_ms(micros, 1000, 2000),
                median_ms(micros, 9000, 10000));
}

// Darts of every game in turn, as in a long evening at the board.
void mixed_darts(Bench& bench, int count) {
    static const char* const kGames[] = {"cricket_choice", "three_0_1", "five_0_1"};
    for (int done = 0; done < count; done += 500) bench.darts(kGames[(done / 500) % 3], std::min(500, count - done));
}

}  // namespace

// dart_bench [darts per game type [darts of the long match]]   the timing tables
// dart_bench --memory                peak resident set size after 1,000, 10,000 and 100,000 darts
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The scoreboard window it opens is remembered in settings of its own, not the user's.
    const QTemporaryDir settings_dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_dir.path());
    const bool memory_mode = argc > 1 && std::string(argv[1]) == "--memory";
    const int darts_per_game = !memory_mode && argc > 1 ? std::atoi(argv[1]) : 2000;
    const int long_match = !memory_mode && argc > 2 ? std::atoi(argv[2]) : 10000;
    QuietNotifier notifier;
    notifier.answer = false;
    QTemporaryDir data_folder;  // the game is saved after every dart, as in play
    Program program(notifier, data_folder.filePath("saved-game.txt"));
    MainWindow& window = program.window();
    program.start();
    if (!QTest::qWaitFor([&] { return program.settled(); }, 20000)) {
        std::fprintf(stderr, "dart_bench: the program did not settle after its first frame\n");
        return 1;
    }
    QCoreApplication::processEvents();
    Bench bench(window);

    if (memory_mode) {
        std::printf("peak_rss_kib_after_startup=%ld\n", peak_rss_kib());
        mixed_darts(bench, 1000);
        std::printf("peak_rss_kib_after_1000_darts=%ld\n", peak_rss_kib());
        mixed_darts(bench, 9000);
        std::printf("peak_rss_kib_after_10000_darts=%ld\n", peak_rss_kib());
        mixed_darts(bench, 90000);
        std::printf("peak_rss_kib_after_100000_darts=%ld\n", peak_rss_kib());
        return 0;
    }

    std::printf("| %-30s | %7s | %9s | %9s | %13s |\n",
                Stopwatch::cpu() ? "in-process, offscreen, CPU" : "in-process, offscreen", "samples", "median ms",
                "p99 ms", "p99 of frame");
    std::printf("|--------------------------------|---------|-----------|-----------|---------------|\n");
    report("one dart, Cricket", bench.darts("cricket_choice", darts_per_game));
    report("one dart, 301", bench.darts("three_0_1", darts_per_game));
    report("one dart, 501", bench.darts("five_0_1", darts_per_game));
    bench.start_game("cricket_choice", 2);
    report("draw_scoreboard, Cricket", bench.redraws(darts_per_game));
    bench.start_game("five_0_1", 2);
    report("draw_scoreboard, 501", bench.redraws(darts_per_game));

    // The long match, first with the scoreboard window closed; its memory is read at its end.
    const long rss_before_long_match = rss_kib();
    const std::vector<double> long_closed = bench.misses("three_0_1", long_match);
    const long rss_after_long_match = rss_kib();
    const std::size_t history_bytes = window.session().play()->history_bytes();

    program.scoreboard().open();
    bench.scoreboard_window = program.scoreboard().window();
    QApplication::setActiveWindow(&window);  // the offscreen platform activates what it shows
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        bench.scoreboard_window->resize(size);
        QCoreApplication::processEvents();
        const QString at = QString(" %1").arg(size.height());
        for (const auto& [option, game] : {std::pair{"cricket_choice", "Cricket"}, std::pair{"three_0_1", "301"},
                                           std::pair{"five_0_1", "501"}}) {
            std::vector<double> turn_changes;
            const std::vector<double> all = bench.darts(option, darts_per_game, &turn_changes);
            report(qPrintable(QString("+ scoreboard%1, %2").arg(at, game)), all);
            report(qPrintable(QString("+ scoreboard%1, %2 turn").arg(at, game)), turn_changes);
        }
    }
    bench.scoreboard_window->resize(1920, 1080);
    QCoreApplication::processEvents();
    const std::vector<double> long_open = bench.misses("three_0_1", long_match);

    std::printf("\n| %-30s | %11s | %11s | %12s |\n", "one 301 game of misses, median", "darts 1-100",
                "1,000-2,000", "9,000-10,000");
    std::printf("|--------------------------------|-------------|-------------|--------------|\n");
    report_long_match("one dart, ms", long_closed);
    report_long_match("one dart + scoreboard, ms", long_open);
    std::printf("\nafter %d darts of one match: undo history %.2f MiB; resident %.1f MiB (%.1f MiB before it)\n",
                long_match, history_bytes / 1048576.0, rss_after_long_match / 1024.0, rss_before_long_match / 1024.0);
    return 0;
}

// Records made-up matches through the recorder and ends the process without closing anything,
// as a crash or a power cut would: records_left_open PATH MATCHES
#include <QCoreApplication>

#include <cstdlib>
#include <random>

#include "made_up_matches.h"
#include "records/match_recorder.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    auto* recorder = new quendel::MatchRecorder(QString::fromLocal8Bit(argv[1]));  // never deleted: never closed
    std::mt19937 rng(5);
    for (int n = 0; n < std::atoi(argv[2]); ++n)
        recorder->record({QString("left-open-%1").arg(n), QDateTime::fromMSecsSinceEpoch(1767225600000LL + n * 3600000LL, Qt::UTC)},
                         made_up::random_501_match(rng, "Anna", "Ben", 3));
    recorder->flush();
    std::_Exit(recorder->waiting() == 0 ? 0 : 1);
}

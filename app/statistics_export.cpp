#include "statistics_export.h"

#include <QCoreApplication>

#include <QDir>
#include <QProgressDialog>
#include <QThread>

#include <atomic>

#include "common/notifier.h"
#include "records/records_database.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(StatisticsExport)
};
}  // namespace

struct StatisticsExport::Run {
    enum class Outcome { Done, NoRecords, Unreadable, Failed, Cancelled };

    std::atomic<bool> cancel{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    // Written by the export's thread before it ends, read here after it has.
    Outcome outcome = Outcome::Done;
    QString error;
};

namespace {

// The progress window's scale: fine enough for a smooth bar, coarse enough that the export's
// thread tells this one at most a thousand times.
constexpr qint64 kProgressSteps = 1000;

}  // namespace

StatisticsExport::StatisticsExport(Notifier& notifier, QObject* parent) : QObject(parent), notifier_(notifier) {}

StatisticsExport::~StatisticsExport() {
    if (!thread_) return;
    run_->cancel = true;
    thread_->wait();
    delete thread_;
    delete progress_;
}

void StatisticsExport::start(QWidget* parent, const QString& database_path, const QString& folder,
                             const quendel::CsvOptions& options) {
    if (running()) return;
    parent_ = parent;
    folder_ = folder;
    run_ = std::make_shared<Run>();

    // Not modal, and shown without taking the keyboard: a dart typed and entered meanwhile goes
    // to the board, not to Cancel.
    progress_ = new QProgressDialog(Tr::tr("Exporting the statistics..."), Tr::tr("Cancel"), 0, int(kProgressSteps), parent);
    progress_->setAttribute(Qt::WA_ShowWithoutActivating);
    progress_->setObjectName("export_progress");
    progress_->setWindowTitle(Tr::tr("Export Statistics"));
    progress_->setWindowModality(Qt::NonModal);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, this, [run = run_] { run->cancel = true; });
    progress_->show();

    const std::shared_ptr<Run> run = run_;
    thread_ = QThread::create([this, run, database_path, folder, options] {
        quendel::RecordsDatabase database;  // Qt SQL connections serve the thread that opened them
        QString error;
        if (database.open(database_path, quendel::RecordsDatabase::Mode::ReadOnly, &error) ==
            quendel::RecordsAccess::Closed) {
            run->outcome = error.isEmpty() ? Run::Outcome::NoRecords : Run::Outcome::Unreadable;
            run->error = error;
            return;
        }
        qint64 told = -1;
        const auto progress = [&](qint64 done, qint64 total) {
            run->done = done;
            run->total = total;
            const qint64 step = total > 0 ? done * kProgressSteps / total : 0;
            if (step != told) {
                told = step;
                QMetaObject::invokeMethod(this, &StatisticsExport::show_progress, Qt::QueuedConnection);
            }
            return !run->cancel;
        };
        if (quendel::export_records_csv(database, folder, &error, options, progress)) return;
        run->outcome = run->cancel ? Run::Outcome::Cancelled : Run::Outcome::Failed;
        run->error = error;
    });
    connect(thread_, &QThread::finished, this, &StatisticsExport::end);
    thread_->start();
}

void StatisticsExport::show_progress() {
    if (!progress_ || !run_) return;
    const qint64 total = run_->total;
    progress_->setValue(int(total > 0 ? run_->done * kProgressSteps / total : 0));
}

void StatisticsExport::end() {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    if (run_->outcome == Run::Outcome::Done) progress_->setValue(progress_->maximum());
    progress_->hide();
    QWidget* parent = parent_;
    switch (run_->outcome) {
    case Run::Outcome::Done:
        notifier_.notice(parent, Tr::tr("The statistics were exported to %1 (%2, %3, %4).")
                                     .arg(QDir::toNativeSeparators(folder_), quendel::kMatchesCsv,
                                          quendel::kLegsCsv, quendel::kDartsCsv));
        break;
    case Run::Outcome::NoRecords:
        notifier_.notice(parent, Tr::tr("There are no statistics to export yet."));
        break;
    case Run::Outcome::Unreadable:
        notifier_.notice(parent, Tr::tr("The statistics cannot be read (%1).").arg(run_->error));
        break;
    case Run::Outcome::Failed:
        notifier_.notice(parent, Tr::tr("The statistics could not be exported (%1).").arg(run_->error));
        break;
    case Run::Outcome::Cancelled:  // asked by the player: the folder is as it was, nothing to say
        break;
    }
    emit finished();
    progress_->deleteLater();
    progress_ = nullptr;
}

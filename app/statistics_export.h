#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <memory>

#include "records/csv_export.h"

class Notifier;
class QThread;
class QWidget;

// File > Export Statistics... at work: the records written as CSV on a thread of its own, with a
// connection of its own to the database, while the board plays on. A progress window with Cancel
// stands meanwhile; a cancelled or failed export leaves the folder as it was. How it ended is
// told in a notice, which leaves play going on.
class StatisticsExport : public QObject {
    Q_OBJECT
public:
    StatisticsExport(Notifier& notifier, QObject* parent);
    // Stops an export still running and waits for its thread.
    ~StatisticsExport() override;

    // Exports the records at database_path into folder; the progress window belongs to parent.
    void start(QWidget* parent, const QString& database_path, const QString& folder,
               const quendel::CsvOptions& options);
    bool running() const { return thread_ != nullptr; }
    // The progress window of the export running (null when none runs).
    QProgressDialog* progress() const { return progress_; }

signals:
    // The export has ended (done, failed or cancelled) and its notice has been given.
    void finished();

private:
    struct Run;  // what the export's thread and this one share
    void show_progress();
    void end();

    Notifier& notifier_;
    QPointer<QWidget> parent_;
    QString folder_;
    std::shared_ptr<Run> run_;
    QThread* thread_ = nullptr;
    QPointer<QProgressDialog> progress_;
};

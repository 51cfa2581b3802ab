#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "match_event.h"
#include "match_rules.h"
#include "records/match_key.h"

class MatchSession;
class MatchSummary;
class Notifier;
class StatisticsExport;
class StatisticsWindow;
class QWidget;

namespace quendel {
class MatchRecorder;
}  // namespace quendel

// What the program keeps of the matches played: each match recorded in the records database
// at the end of every leg (never per dart), the summary after a match's win, the statistics
// window and the export of the records to CSV.
class MatchRecords : public QObject {
    Q_OBJECT
public:
    // Picks the folder the export writes into; an empty answer cancels.
    using FolderChooser = std::function<QString(QWidget* parent)>;

    // Runs its work once the messages of the step being told have been closed.
    using AfterMessages = std::function<void(std::function<void()> then)>;

    // window: the main window, which the records' windows belong to; database_path: the records
    // (quendel.sqlite), opened on the first match to record, or by take_in_waiting.
    MatchRecords(MatchSession& session, QWidget& window, Notifier& notifier, const QString& database_path);
    ~MatchRecords() override;

    // Where the records stand beside the saved game: "quendel.sqlite" in its folder.
    static QString database_beside(const QString& saved_game_path);

    // The quick game (one leg, straight in and out, standard Cricket, the default names) ends
    // with its win message alone, as it always has; any other match is closed by the summary.
    static bool has_summary(const quendel::MatchSettings& settings);

    // View > Statistics: made once, then raised.
    void open_statistics();
    // File > Export Statistics...: the folder is asked through the chooser, then the records are
    // written on a thread of their own while play goes on.
    void export_statistics();
    // Help > Check Records: the records are read whole on the recorder's thread while play goes
    // on, and what was found is told in a message (a damaged file is moved aside, as at the start).
    void check_records();
    void set_folder_chooser(FolderChooser chooser) { choose_folder_ = std::move(chooser); }
    // How the summary waits for the win's message (by default it does not wait).
    void set_after_messages(AfterMessages after_messages) { after_messages_ = std::move(after_messages); }

    // Opens the records now if matches of an earlier run wait to be recorded (the program asks
    // once its window is on the screen).
    void take_in_waiting();
    // The records have been opened in this run.
    bool opened() const { return recorder_ != nullptr; }
    // Done to the statistics window when it is made, and at once to one already made.
    void set_statistics_setup(std::function<void(StatisticsWindow&)> setup);

    // Returns once every match asked for so far has been tried (its signals are on their way).
    void flush();

    // The windows while they exist (null before they are first opened).
    MatchSummary* summary() const { return summary_; }
    StatisticsWindow* statistics() const { return statistics_; }
    const QString& database_path() const { return path_; }
    StatisticsExport& statistics_export() const { return *export_; }

signals:
    // The summary's buttons: the same match again, or the setup panels to choose another.
    void new_match_requested(const quendel::MatchSettings& settings);
    void setup_requested();
    // A match is in the records (after a leg, or its end).
    void match_recorded();

private:
    void follow(const MatchEvent& event);
    void match_started();
    void record_now();
    void show_summary();
    quendel::MatchRecorder& recorder();

    MatchSession& session_;
    QWidget& window_;
    AfterMessages after_messages_ = [](std::function<void()> then) { then(); };
    Notifier& notifier_;
    QString path_;
    FolderChooser choose_folder_;
    std::function<void(StatisticsWindow&)> statistics_setup_;
    quendel::MatchKey key_;
    std::unique_ptr<quendel::MatchRecorder> recorder_;
    bool checking_ = false;  // a check asked for has not answered yet
    StatisticsExport* export_;  // child
    MatchSummary* summary_ = nullptr;        // child window of the main window
    StatisticsWindow* statistics_ = nullptr;  // child window of the main window
};

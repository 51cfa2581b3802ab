#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "average_chart.h"
#include "player_totals.h"
#include "records/records_database.h"

class Notifier;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;

// The window "Quendel Statistics": a player's record from the match records. Pick a player to
// see the figures over all time and over a chosen period, the three-dart average match by match
// on a chart with its running average, the record against another player, and every match,
// newest first, with its legs (a match of sets set by set). A player can be renamed or merged into
// another, and a match deleted from the records, each asked first. The records are exported to
// CSV from here too, with the byte-order mark if chosen. It reads its own connection to the
// records, opened read-only; a change opens one for writing. It opens whole on its screen, and a
// screen too small for it gets scroll bars.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // With a league server set: the league's matches as this board last brought them down, and
    // the changes to players and matches, which the league's server makes (and may refuse).
    struct LeagueView {
        QString path;  // the league's copy on this board
        using Done = std::function<void(bool ok, const QString& why)>;
        std::function<void(const QString& name, const QString& new_name, Done)> rename;
        std::function<void(const QString& from, const QString& into, Done)> merge;
        std::function<void(const QString& match_id, Done)> delete_match;
    };

    // database_path: the records (quendel.sqlite). Questions and messages go through notifier,
    // which must outlive the window. chart_library: where the chart's library is looked for.
    StatisticsWindow(const QString& database_path, Notifier& notifier, QWidget* parent = nullptr,
                     QStringList chart_library = chart_library_places());
    ~StatisticsWindow() override;

    // Reads the records again (a match was recorded since): the same player stays picked.
    void reload();
    // Offers "This board" and "League" above the player; from now on the changes are the league's.
    void set_league(LeagueView league);
    // Picks the player by name; false when there is none of that name.
    bool show_player(const QString& name);

signals:
    // The players asked to export the records to CSV (the choice of byte-order mark is saved).
    void export_requested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build(const QStringList& chart_library);
    void open_records();
    void fill_players(std::int64_t keep);
    void player_picked();
    void period_changed();
    void show_figures();
    void show_chart();
    void show_matches();
    void show_legs();
    void fill_opponents();
    void show_head_to_head();
    void rename_player();
    void merge_player();
    void delete_match();
    void place_on_screen();
    QSize wanted_size() const;
    bool change_records(const std::function<bool(quendel::RecordsDatabase&, QString*)>& change,
                        const QString& failure = "The player was not changed");
    void say(const QString& text);
    void source_picked();
    // Asks the league's server for a change; then `after`, or the failure and why.
    void change_league(const std::function<void(LeagueView::Done)>& ask, const QString& failure,
                       std::function<void()> after);
    std::int64_t current_player() const;
    Period period() const;
    QString period_heading() const;

    QString path_;         // the records shown
    QString board_path_;   // this board's own records
    std::optional<LeagueView> league_;
    QComboBox* source_ = nullptr;  // "This board" or "League", with a league server set
    Notifier& notifier_;
    quendel::RecordsDatabase db_;
    std::vector<quendel::MatchFiguresRow> rows_;  // the picked player's matches, newest first

    bool placed_ = false;
    QScrollArea* scroll_;
    QLabel* message_;
    QComboBox* player_;
    QComboBox* period_;
    QDateEdit* from_;
    QDateEdit* to_;
    QTableWidget* figures_;
    std::unique_ptr<AverageChart> chart_;  // null when its library could not be loaded
    QTabWidget* tabs_;
    QTableWidget* matches_;
    QTableWidget* legs_;
    QPushButton* delete_match_;
    QComboBox* opponent_;
    QLabel* head_to_head_line_;
    QTableWidget* head_to_head_;
    QLineEdit* new_name_;
    QPushButton* rename_;
    QComboBox* merge_into_;
    QPushButton* merge_;
    QCheckBox* byte_order_mark_;
    QPushButton* export_;
};

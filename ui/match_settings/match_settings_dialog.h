#pragma once

#include <array>
#include <optional>

#include <QDialog>
#include <QStringList>

#include "match_rules.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The dialog "Match Settings": the game and the number of teams as on the setup panels, a name
// for each team slot (the names used before offered as completions), the in and out rules of
// 301 and 501, standard or cut-throat Cricket, and the legs and sets to win. Each team slot is a
// person or the computer at a level from 1 to 9 (its name then defaults to "Computer (level N)"),
// and the computer's darts come at a pace the players choose. Controls that do not apply are
// disabled. A name that is empty, too long or repeated is refused with a word beside its field, a
// match with nobody at the board likewise, and OK stays disabled until it is fixed: the dialog
// gives settings only on OK, whole.
class MatchSettingsDialog : public QDialog {
    Q_OBJECT
public:
    MatchSettingsDialog(const quendel::MatchSettings& current, const QStringList& used_names,
                        QWidget* parent = nullptr, int computer_pace_ms = quendel::kDefaultComputerPaceMs);

    // Opens the dialog modally on `current`; the settings chosen on OK, nothing on Cancel.
    // computer_pace_ms (when given): the pace shown, and on OK the pace chosen.
    static std::optional<quendel::MatchSettings> ask(QWidget* parent, const quendel::MatchSettings& current,
                                                     const QStringList& used_names, int* computer_pace_ms = nullptr);

    // The settings as the controls show them, the names trimmed (a slot not in play whose name is
    // no name keeps its default). Complete only while OK is enabled.
    quendel::MatchSettings shown_settings() const;
    // The settings accepted with OK; nothing before OK, nor after Cancel.
    const std::optional<quendel::MatchSettings>& chosen() const { return chosen_; }
    // The time between the computer's darts, in milliseconds, as shown.
    int computer_pace_ms() const;

    void accept() override;

private:
    void build_game_and_teams(const quendel::MatchSettings& current);
    void build_names(const quendel::MatchSettings& current, const QStringList& used_names);
    void build_rules(const quendel::MatchSettings& current);
    void build_length(const quendel::MatchSettings& current);
    void build_pace(int computer_pace_ms);
    // The name follows the choice of who throws. A person's slot turned to the computer takes
    // "Computer (level 5)" (editable); a name nobody chose follows the level; a computer's
    // default name turned back to a person gives back the person's name, or "Team 2".
    void follow_player_choice(int slot);
    void set_tab_order();
    // Enables what applies to the game and the teams, words each name's problem and enables OK.
    void refresh();
    bool names_ok() const;

    QButtonGroup* game_ = nullptr;
    QButtonGroup* teams_ = nullptr;
    std::array<QLineEdit*, quendel::kMaxTeams> names_{};
    std::array<QLabel*, quendel::kMaxTeams> problems_{};
    std::array<QComboBox*, quendel::kMaxTeams> players_{};
    std::array<int, quendel::kMaxTeams> levels_{};          // who throws, as last chosen
    std::array<QString, quendel::kMaxTeams> person_names_;  // the name before the computer took the slot
    QLabel* players_problem_ = nullptr;
    QDoubleSpinBox* pace_ = nullptr;
    QComboBox* in_rule_ = nullptr;
    QComboBox* out_rule_ = nullptr;
    QComboBox* cricket_ = nullptr;
    QCheckBox* totals_first_ = nullptr;
    QSpinBox* legs_ = nullptr;
    QSpinBox* sets_ = nullptr;
    QComboBox* first_throw_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::optional<quendel::MatchSettings> chosen_;
};

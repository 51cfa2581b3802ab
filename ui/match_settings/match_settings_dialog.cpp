/*
 * Builds the Match Settings dialog from a MatchSettings value, reads the controls back into one,
 * and keeps OK disabled while the names or players are invalid. The constructor must run the build
 * steps in order: build_pace adds its row to the grid that build_names made, and the layout finds
 * the group boxes by the object names the builders gave them. Every change to the game, the team
 * count, a name or a player choice calls refresh. refresh re-enables controls, shows each name's
 * problem and works out whether OK is allowed. accept stores shown_settings in chosen_ only when
 * the same checks pass, and ask reads chosen_ and the pace after a modal run.
 */
#include "match_settings/match_settings_dialog.h"

#include <QCoreApplication>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "match_settings/popup_click_through.h"
#include "common/match_words.h"
#include "name_checks.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MatchSettingsDialog)
};
}  // namespace

namespace {

using quendel::CricketVariant;
using quendel::GameType;
using quendel::InRule;
using quendel::MatchSettings;
using quendel::OutRule;

// Every control is named for tests and for screen readers alike.
template <typename W>
W* named(W* widget, const char* object_name, const QString& accessible_name) {
    // The object name must be Latin-1 text, because callers pass literals or toLatin1() output.
    widget->setObjectName(QString::fromLatin1(object_name));
    widget->setAccessibleName(accessible_name);
    return widget;
}

// The id given to the group is what checkedId returns later. Game buttons use the GameType value
// and team buttons use the team count, so shown_settings can cast it back directly.
QRadioButton* radio(QButtonGroup* group, int id, const QString& text, const QString& object_name,
                    const QString& accessible_name, bool checked) {
    auto* button = new QRadioButton(text);
    button->setObjectName(object_name);
    button->setAccessibleName(accessible_name);
    button->setChecked(checked);
    group->addButton(button, id);
    return button;
}

QComboBox* choice(const char* object_name, const QString& accessible_name, const QStringList& items, int current) {
    auto* combo = named(new QComboBox, object_name, accessible_name);
    combo->addItems(items);
    combo->setCurrentIndex(current);
    return combo;
}

// The range starts at 1, so a match always needs at least one leg and one set.
QSpinBox* first_to(const char* object_name, const QString& accessible_name, int most, int value) {
    auto* spin = named(new QSpinBox, object_name, accessible_name);
    spin->setRange(1, most);
    spin->setPrefix(Tr::tr("first to "));
    spin->setValue(value);
    return spin;
}

// The choices of who throws first: a team by its slot, then at random and the bull-up.
constexpr int kRandomChoice = quendel::kMaxTeams;
constexpr int kBullUpChoice = quendel::kMaxTeams + 1;

// Maps the settings to an index in the first-throw combo, whose items are the team slots followed
// by "At random" and "Bull-up". For example, Chosen with first_starter 2 gives index 1, and Random
// gives index kMaxTeams.
int first_throw_choice(const MatchSettings& s) {
    switch (s.first_throw) {
        case quendel::FirstThrow::Random: return kRandomChoice;
        case quendel::FirstThrow::BullUp: return kBullUpChoice;
        case quendel::FirstThrow::Chosen: break;
    }
    // The clamp keeps an out-of-range starter on an existing team item: 0 becomes Team 1 and a
    // number too large becomes the last team.
    return std::clamp(s.first_starter, 1, quendel::kMaxTeams) - 1;
}

QLabel* buddy_label(const QString& text, QWidget* buddy, const QString& object_name) {
    auto* label = new QLabel(text);
    label->setObjectName(object_name);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

MatchSettingsDialog::MatchSettingsDialog(const MatchSettings& current, const QStringList& used_names, QWidget* parent,
                                         int computer_pace_ms)
    : QDialog(parent) {
    setObjectName(QStringLiteral("MatchSettings"));
    setWindowTitle(Tr::tr("Match Settings"));
    setAccessibleName(windowTitle());

    build_game_and_teams(current);
    build_names(current, used_names);
    build_rules(current);
    build_length(current);
    build_pace(computer_pace_ms);

    auto* buttons = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), "buttons",
                          Tr::tr("OK or Cancel"));
    ok_ = named(buttons->button(QDialogButtonBox::Ok), "ok", Tr::tr("OK"));
    cancel_ = named(buttons->button(QDialogButtonBox::Cancel), "cancel", Tr::tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &MatchSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MatchSettingsDialog::reject);

    auto* grid = new QGridLayout;
    // These lookups depend on the object names set in the build methods. Renaming a group box
    // there would make findChild return null here.
    grid->addWidget(findChild<QGroupBox*>(QStringLiteral("game_group")), 0, 0);
    grid->addWidget(findChild<QGroupBox*>(QStringLiteral("teams_group")), 0, 1);
    grid->addWidget(findChild<QGroupBox*>(QStringLiteral("names_group")), 1, 0, 1, 2);
    grid->addWidget(findChild<QGroupBox*>(QStringLiteral("rules_group")), 2, 0);
    grid->addWidget(findChild<QGroupBox*>(QStringLiteral("length_group")), 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // The dialog takes the size its contents ask for, so nothing in it is ever cut off.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The tab order needs ok_ and cancel_, and refresh reads every control, so both calls come
    // after all controls and buttons exist.
    set_tab_order();
    refresh();
}

void MatchSettingsDialog::build_game_and_teams(const MatchSettings& current) {
    auto* game_box = named(new QGroupBox(Tr::tr("Game"), this), "game_group", Tr::tr("Game"));
    game_ = new QButtonGroup(this);
    auto* game_layout = new QHBoxLayout(game_box);
    struct Game {
        GameType type;
        QString text;
        const char* name;
        QString accessible;
    };
    for (const Game& g : {Game{GameType::Cricket, Tr::tr("&Cricket"), "cricket_choice", Tr::tr("Cricket")},
                          Game{GameType::Game301, QStringLiteral("3&01"), "three_0_1", QStringLiteral("301")},
                          Game{GameType::Game501, QStringLiteral("&501"), "five_0_1", QStringLiteral("501")}}) {
        // Any game that is not a countdown game checks Cricket, so exactly one game button starts
        // checked.
        const bool checked = current.game == g.type || (g.type == GameType::Cricket && !quendel::is_countdown_game(current.game));
        game_layout->addWidget(radio(game_, int(g.type), g.text, QString::fromLatin1(g.name),
                                     Tr::tr("Game: %1").arg(g.accessible), checked));
    }
    game_layout->addStretch();
    // idToggled fires for the button turned off as well as the one turned on, so refresh runs only
    // for the one turned on.
    connect(game_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) refresh();
    });

    // The teams have no access key each, the digits being the name fields': the box's key
    // brings the focus to the chosen number, and the arrow keys choose another.
    auto* teams_box = named(new QGroupBox(Tr::tr("&Teams"), this), "teams_group", Tr::tr("Teams"));
    teams_ = new QButtonGroup(this);
    auto* teams_layout = new QHBoxLayout(teams_box);
    for (int teams = quendel::kMinTeams; teams <= quendel::kMaxTeams; ++teams) {
        teams_layout->addWidget(radio(teams_, teams, QString::number(teams),
                                      QStringLiteral("two_play_%1").arg(teams - quendel::kMinTeams),
                                      Tr::tr("%1 teams").arg(teams),
                                      teams == std::clamp(current.teams, quendel::kMinTeams, quendel::kMaxTeams)));
    }
    teams_layout->addStretch();
    connect(teams_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) refresh();
    });
}

void MatchSettingsDialog::build_names(const MatchSettings& current, const QStringList& used_names) {
    auto* box = named(new QGroupBox(Tr::tr("Names"), this), "names_group", Tr::tr("Names"));
    auto* grid = new QGridLayout(box);
    // A single list model of used names is shared by every name field's completer.
    auto* completions = new QStringListModel(used_names, this);
    // The problem labels keep the width of the longest word they can say, so the dialog does not
    // change its size as the players type.
    const QString widest = Tr::tr("Same name as team 4");
    const QString kLongName = QStringLiteral("Maximilian Wolfgang-Ross");
    for (int t = 0; t < quendel::kMaxTeams; ++t) {
        auto* field = named(new QLineEdit(QString::fromStdString(current.names[t])),
                            QStringLiteral("team_name_%1").arg(t).toLatin1().constData(),
                            Tr::tr("Name of team %1").arg(t + 1));
        // Wide enough to show a long name of the 24 characters whole (a row of W would not be).
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(kLongName) + 16);
        auto* completer = new QCompleter(completions, field);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        // With MatchContains and case-insensitive matching, typing "ann" offers "Joanna" as well
        // as "Anne".
        completer->setFilterMode(Qt::MatchContains);
        field->setCompleter(completer);
        new PopupClickThrough(completer->popup(), this);  // OK works with the list of names open
        connect(field, &QLineEdit::textChanged, this, &MatchSettingsDialog::refresh);

        auto* problem = new QLabel(box);
        problem->setObjectName(QStringLiteral("team_name_problem_%1").arg(t));
        problem->setAccessibleName(Tr::tr("Problem with the name of team %1").arg(t + 1));
        // The extra 4 pixels give room so the widest message is not clipped.
        problem->setMinimumWidth(problem->fontMetrics().horizontalAdvance(widest) + 4);
        QPalette palette = problem->palette();
        palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
        problem->setPalette(palette);

        QStringList players{Tr::tr("Person")};
        for (int level = 1; level <= quendel::kMaxComputerLevel; ++level) players << Tr::tr("Computer, level %1").arg(level);
        auto* player = choice(QStringLiteral("team_player_%1").arg(t).toLatin1().constData(),
                              Tr::tr("Who throws for team %1").arg(t + 1), players,
                              std::clamp(current.computer_levels[t], quendel::kPerson, quendel::kMaxComputerLevel));
        // The starting choice is recorded so that the first change in follow_player_choice knows
        // what the slot was before.
        levels_[t] = player->currentIndex();
        connect(player, &QComboBox::currentIndexChanged, this, [this, t] { follow_player_choice(t); });

        grid->addWidget(buddy_label(Tr::tr("Team &%1:").arg(t + 1), field, QStringLiteral("team_name_label_%1").arg(t)),
                        t, 0);
        grid->addWidget(field, t, 1);
        grid->addWidget(player, t, 2);
        grid->addWidget(problem, t, 3);
        names_[t] = field;
        problems_[t] = problem;
        players_[t] = player;
    }
    players_problem_ = new QLabel(box);
    players_problem_->setObjectName(QStringLiteral("players_problem"));
    players_problem_->setAccessibleName(Tr::tr("Problem with who throws"));
    // Copies the red palette set on the first problem label so both kinds of problem look alike.
    players_problem_->setPalette(problems_[0]->palette());
    // Placed in row kMaxTeams, just below the last team row, spanning the name, player and problem
    // columns.
    grid->addWidget(players_problem_, quendel::kMaxTeams, 1, 1, 3);
    grid->setColumnStretch(1, 1);
}

// Traced: slot 2 "Ann", Person to level 3: "Ann" is kept in person_names_ and the field shows
// level 3's default computer name. Level 3 to level 5 while that default name is unchanged:
// nobody_chose holds, so the name follows to level 5. Back to Person: the computer default is
// replaced by "Ann". If nothing was saved, the slot's default team name is used instead. A name
// typed over a computer's default stays through later level changes.
void MatchSettingsDialog::follow_player_choice(int slot) {
    const int was = levels_[slot];
    const int level = players_[slot]->currentIndex();
    levels_[slot] = level;
    const std::string name = quendel::trimmed_name(names_[slot]->text().toStdString());
    const bool computer_default = quendel::is_default_computer_name(name);
    // A slot's default team name also counts as unchosen, so a new computer slot named only by
    // default takes the computer name.
    const bool nobody_chose = name == quendel::default_team_name(slot + 1) || computer_default;
    if (was == quendel::kPerson && level != quendel::kPerson) {
        // The computer never throws under a person's name: its darts would go into that
        // person's record. The name is kept to give back if the slot turns to a person again.
        person_names_[slot] = names_[slot]->text();
        // setText emits textChanged, which also triggers refresh before the explicit call below.
        names_[slot]->setText(QString::fromStdString(quendel::default_computer_name(level)));
    } else if (level == quendel::kPerson && computer_default) {
        names_[slot]->setText(person_names_[slot].isEmpty() ? QString::fromStdString(quendel::default_team_name(slot + 1))
                                                            : person_names_[slot]);
    } else if (level != quendel::kPerson && nobody_chose) {
        names_[slot]->setText(QString::fromStdString(quendel::default_computer_name(level)));
    }
    refresh();
}

void MatchSettingsDialog::build_pace(int computer_pace_ms) {
    auto* box = findChild<QGroupBox*>(QStringLiteral("names_group"));
    pace_ = named(new QDoubleSpinBox, "computer_pace", Tr::tr("The computer's pace, seconds a dart"));
    pace_->setDecimals(1);
    pace_->setSingleStep(0.1);
    // The spin box shows seconds while the stored pace is in milliseconds, so both limits are
    // divided by 1000.
    pace_->setRange(quendel::kFastestComputerPaceMs / 1000.0, quendel::kSlowestComputerPaceMs / 1000.0);
    pace_->setSuffix(Tr::tr(" s a dart"));
    pace_->setValue(std::clamp(computer_pace_ms, quendel::kFastestComputerPaceMs, quendel::kSlowestComputerPaceMs) / 1000.0);
    auto* row = new QHBoxLayout;
    row->addWidget(buddy_label(Tr::tr("The computer's &pace:"), pace_, QStringLiteral("computer_pace_label")));
    row->addWidget(pace_);
    row->addStretch();
    // The cast relies on build_names having given the names box a QGridLayout. Row kMaxTeams + 1
    // falls below players_problem_.
    static_cast<QGridLayout*>(box->layout())->addLayout(row, quendel::kMaxTeams + 1, 0, 1, 4);
}

// lround rather than truncation, so a product such as 699.9999 becomes 700 and not 699.
int MatchSettingsDialog::computer_pace_ms() const { return static_cast<int>(std::lround(pace_->value() * 1000.0)); }

void MatchSettingsDialog::build_rules(const MatchSettings& current) {
    auto* box = named(new QGroupBox(Tr::tr("Rules"), this), "rules_group", Tr::tr("Rules"));
    auto* form = new QFormLayout(box);
    in_rule_ = choice("in_rule", Tr::tr("In rule"),
                      {Tr::tr("Straight"), Tr::tr("Double in"), Tr::tr("Master in")}, int(current.in));
    out_rule_ = choice("out_rule", Tr::tr("Out rule"),
                       {Tr::tr("Straight"), Tr::tr("Double out"), Tr::tr("Master out")},
                       int(current.out));
    cricket_ = choice("cricket_variant", Tr::tr("Cricket"), {Tr::tr("Standard"), Tr::tr("Cut-throat")},
                      int(current.cricket));
    form->addRow(buddy_label(Tr::tr("&In rule:"), in_rule_, QStringLiteral("in_rule_label")), in_rule_);
    form->addRow(buddy_label(Tr::tr("&Out rule:"), out_rule_, QStringLiteral("out_rule_label")), out_rule_);
    form->addRow(buddy_label(Tr::tr("C&ricket:"), cricket_, QStringLiteral("cricket_variant_label")), cricket_);
    // 301/501: plain digits are a visit's total; a ring prefix still types a dart, a single is clicked.
    totals_first_ = named(new QCheckBox(Tr::tr("&Visit totals are the default entry"), box), "totals_first",
                          Tr::tr("Visit totals are the default entry"));
    totals_first_->setChecked(current.totals_first);
    form->addRow(totals_first_);
}

void MatchSettingsDialog::build_length(const MatchSettings& current) {
    auto* box = named(new QGroupBox(Tr::tr("Match length"), this), "length_group", Tr::tr("Match length"));
    auto* form = new QFormLayout(box);
    legs_ = first_to("legs_to_win_set", Tr::tr("Legs to win a set"), quendel::kMaxLegsToWinSet,
                     current.legs_to_win_set);
    sets_ = first_to("sets_to_win_match", Tr::tr("Sets to win the match"), quendel::kMaxSetsToWinMatch,
                     current.sets_to_win_match);
    // The special text replaces the minimum value, so sets_to_win_match 1 is shown as "no sets"
    // rather than "first to 1".
    sets_->setSpecialValueText(Tr::tr("no sets"));
    form->addRow(buddy_label(Tr::tr("&Legs to win a set:"), legs_, QStringLiteral("legs_to_win_set_label")), legs_);
    form->addRow(buddy_label(Tr::tr("&Sets to win the match:"), sets_, QStringLiteral("sets_to_win_match_label")),
                 sets_);
    QStringList ways;
    for (int t = 1; t <= quendel::kMaxTeams; ++t) ways << Tr::tr("Team %1").arg(t);
    ways << Tr::tr("At random") << Tr::tr("Bull-up");
    first_throw_ = choice("first_throw", Tr::tr("Who throws first"), ways, first_throw_choice(current));
    form->addRow(buddy_label(Tr::tr("&First to throw:"), first_throw_, QStringLiteral("first_throw_label")),
                 first_throw_);
}

// Top to bottom, left to right: the game, the teams, the names, who throws for each team, the
// computer's pace, the rules, the length, OK, Cancel.
void MatchSettingsDialog::set_tab_order() {
    QList<QWidget*> order;
    for (QAbstractButton* b : game_->buttons()) order << b;
    for (QAbstractButton* b : teams_->buttons()) order << b;
    for (QLineEdit* field : names_) order << field;
    for (QComboBox* player : players_) order << player;
    order << pace_ << in_rule_ << out_rule_ << cricket_ << totals_first_ << legs_ << sets_ << first_throw_ << ok_ << cancel_;
    // Chains each control to the next, one pair at a time, so Tab moves through the list in order.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

MatchSettings MatchSettingsDialog::shown_settings() const {
    MatchSettings s;
    // Reading the group's checked id back relies on exactly one button staying checked, which the
    // constructor ensures.
    s.game = GameType(game_->checkedId());
    s.teams = teams_->checkedId();
    for (int t = 0; t < quendel::kMaxTeams; ++t) {
        const std::string name = quendel::trimmed_name(names_[t]->text().toStdString());
        // A name with a problem, such as an empty field, is replaced by the slot's default team
        // name, so the result always carries a usable name. Duplicates are not checked here;
        // names_ok checks them.
        s.names[t] = !quendel::name_problem(name) ? name : quendel::default_team_name(t + 1);
    }
    s.in = InRule(in_rule_->currentIndex());
    s.out = OutRule(out_rule_->currentIndex());
    s.cricket = CricketVariant(cricket_->currentIndex());
    s.totals_first = totals_first_->isChecked();
    s.legs_to_win_set = legs_->value();
    s.sets_to_win_match = sets_->value();
    for (int t = 0; t < quendel::kMaxTeams; ++t) s.computer_levels[t] = players_[t]->currentIndex();
    const int first = first_throw_->currentIndex();
    s.first_throw = first == kRandomChoice   ? quendel::FirstThrow::Random
                    : first == kBullUpChoice ? quendel::FirstThrow::BullUp
                                             : quendel::FirstThrow::Chosen;
    // first_starter is 1-based. For Random or Bull-up it is set to 1, so the stored value stays
    // valid whichever way is chosen.
    s.first_starter = s.first_throw == quendel::FirstThrow::Chosen ? first + 1 : 1;
    return s;
}

bool MatchSettingsDialog::names_ok() const {
    std::array<std::string, quendel::kMaxTeams> names;
    // The raw, untrimmed texts go to name_problems together with the current team count. Any
    // problem it reports blocks OK.
    for (int t = 0; t < quendel::kMaxTeams; ++t) names[t] = names_[t]->text().toStdString();
    for (const quendel::NameProblem& problem : quendel::name_problems(names, teams_->checkedId())) {
        if (problem) return false;
    }
    return true;
}

void MatchSettingsDialog::refresh() {
    // The in and out rules and visit totals apply only to countdown games, and the cricket variant
    // only to the other games.
    const bool countdown = quendel::is_countdown_game(GameType(game_->checkedId()));
    in_rule_->setEnabled(countdown);
    out_rule_->setEnabled(countdown);
    totals_first_->setEnabled(countdown);
    cricket_->setEnabled(!countdown);

    const int teams = teams_->checkedId();
    std::array<std::string, quendel::kMaxTeams> names;
    for (int t = 0; t < quendel::kMaxTeams; ++t) names[t] = names_[t]->text().toStdString();
    const auto problems = quendel::name_problems(names, teams);
    // A team not in play cannot throw first; the first slot does when its team leaves play.
    auto* ways = qobject_cast<QStandardItemModel*>(first_throw_->model());
    // Relies on the combo's default QStandardItemModel. Items for teams beyond the count are
    // greyed out, while Random and Bull-up stay enabled.
    for (int t = 0; t < quendel::kMaxTeams; ++t) ways->item(t)->setEnabled(t < teams);
    // For example, with 2 teams and Team 4 chosen, index 3 is at least 2 and below kMaxTeams, so
    // the choice resets to Team 1. Random and Bull-up are never reset.
    if (first_throw_->currentIndex() < quendel::kMaxTeams && first_throw_->currentIndex() >= teams) {
        first_throw_->setCurrentIndex(0);
    }
    for (int t = 0; t < quendel::kMaxTeams; ++t) {
        names_[t]->setEnabled(t < teams);
        players_[t]->setEnabled(t < teams);
        const QString problem = MatchWords::name_problem(problems[t]);
        problems_[t]->setText(problem);
        // The problem text also becomes the field's accessible description, so a screen reader
        // announces it with the field.
        names_[t]->setAccessibleDescription(problem);
    }
    const MatchSettings shown = shown_settings();
    players_problem_->setText(shown.has_person() ? QString() : Tr::tr("At least one team must be a person"));
    // The pace spin box is enabled only when some slot is a computer.
    pace_->setEnabled(shown.has_computer());
    ok_->setEnabled(names_ok() && shown.has_person());
}

void MatchSettingsDialog::accept() {
    const MatchSettings shown = shown_settings();
    if (!names_ok() || !shown.has_person()) return;  // OK is disabled then; a stray accept changes nothing
    chosen_ = shown;
    QDialog::accept();
}

std::optional<MatchSettings> MatchSettingsDialog::ask(QWidget* parent, const MatchSettings& current,
                                                      const QStringList& used_names, int* computer_pace_ms) {
    MatchSettingsDialog dialog(current, used_names, parent,
                               computer_pace_ms ? *computer_pace_ms : quendel::kDefaultComputerPaceMs);
    // exec runs modally. On Cancel the caller's pace is left unchanged and nullopt is returned.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (computer_pace_ms) *computer_pace_ms = dialog.computer_pace_ms();
    // After an accepted exec, accept has set chosen_, so a value is returned.
    return dialog.chosen();
}

/*
 * Builds and drives the setup panels. The game panel holds the three game options and Continue,
 * and the players panel inside the scoreboard box holds three team-count options; the match's
 * settings box and the resume line come with them. create_setup_panels makes both panels hidden
 * with Cricket and two teams checked. The SetupPanels methods then read the checked options, check
 * others, and show or hide all the boxes together, showing the resume line only when it has text.
 */
#include "main_window/setup_panels.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

#include "common/units.h"
#include "main_window/layout.h"
#include "main_window/resume_line.h"
#include "main_window/setup_look.h"
#include "match_state.h"

namespace {

// Translates in the "SetupPanels" context, the same one the team-count accessible names use.
QString words(const char* text) { return QCoreApplication::translate("SetupPanels", text); }

// Each panel starts hidden and gets the shared setup look; the spoken name is what a screen reader
// announces for the frame.
QFrame* make_panel(QWidget* parent, const QString& name, const QRect& place, const QString& spoken) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAccessibleName(spoken);
    panel->setGeometry(place);
    give_setup_look(panel);
    panel->hide();
    return panel;
}

// A bordered label that frames a group of options; it lies behind them.
void make_frame_label(QWidget* panel, const QString& name, const QString& caption, const QRect& place,
                      Qt::Alignment alignment) {
    auto* label = new QLabel(caption, panel);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(alignment);
    label->setFont(ui_font(Face::TimesNewRoman, 12));
    // lower() puts the label beneath the options created after it, so its frame does not cover
    // them.
    label->lower();
}

QRadioButton* make_option(QWidget* panel, const QString& name, const QString& caption, const QRect& place) {
    auto* option = new QRadioButton(caption, panel);
    option->setObjectName(name);
    option->setGeometry(place);
    return option;
}

}  // namespace

quendel::GameType SetupPanels::chosen_game_type() const {
    // With neither 301 nor 501 checked, the choice is read as Cricket.
    if (three_0_1->isChecked()) return quendel::GameType::Game301;
    if (five_0_1->isChecked()) return quendel::GameType::Game501;
    return quendel::GameType::Cricket;
}

int SetupPanels::chosen_team_count() const {
    // Option index 0 to 2 stands for 2 to 4 teams; with none checked the count falls back to 2.
    for (int index = 0; index < 3; ++index) {
        if (two_play[index]->isChecked()) return index + 2;
    }
    return 2;
}

void SetupPanels::choose(quendel::GameType game_type, int team_count) const {
    (game_type == quendel::GameType::Game301   ? three_0_1
     : game_type == quendel::GameType::Game501 ? five_0_1
                                                : cricket_choice)
        ->setChecked(true);
    // The count is clamped to 2..4 first, so 1 selects the 2-teams option and 7 the 4-teams
    // option.
    two_play[std::clamp(team_count, 2, 4) - 2]->setChecked(true);
}

void SetupPanels::offer_resume(const QString& line) const {
    resume_line->setText(line);
    // The line is shown only while the game panel is on view; offered during play, the text is
    // kept and shown by the next show().
    resume_line->setVisible(!line.isEmpty() && !input_val->isHidden());
}

void SetupPanels::show() const {
    input_val->show();
    players->show();
    match_settings.box->show();
    resume_line->setVisible(!resume_line->text().isEmpty());
}

void SetupPanels::hide() const {
    players->hide();
    input_val->hide();
    match_settings.box->hide();
    resume_line->hide();
}

SetupPanels create_setup_panels(QWidget* client, QWidget* display) {
    SetupPanels panels;

    panels.input_val = make_panel(client, "input_val", twips_rect(layout::kInputVal), words("Game"));
    make_frame_label(panels.input_val, "Label2", "Game", twips_rect(layout::kLabel2),
                     Qt::AlignHCenter | Qt::AlignTop);
    panels.cricket_choice = make_option(panels.input_val, "cricket_choice", "Cricket", twips_rect(layout::kCricketChoice));
    panels.three_0_1 = make_option(panels.input_val, "three_0_1", "301", twips_rect(layout::kThree01));
    panels.five_0_1 = make_option(panels.input_val, "five_0_1", "501", twips_rect(layout::kFive01));
    // Cricket here and the first count option below are checked at creation, so a read before any
    // click gives Cricket and 2 teams.
    panels.cricket_choice->setChecked(true);
    panels.continue_button = new QPushButton("Continue", panels.input_val);
    panels.continue_button->setObjectName("continue");
    panels.continue_button->setGeometry(twips_rect(layout::kContinue));

    panels.players = make_panel(display, "Players", twips_rect(layout::kPlayers), words("Players"));
    // The options speak in the window's font, not in the printing font of the box around them.
    panels.players->setFont(client->font());
    make_frame_label(panels.players, "Players_Choice", "Players:", twips_rect(layout::kPlayersChoice),
                     Qt::AlignLeft | Qt::AlignTop);
    for (int index = 0; index < 3; ++index) {
        panels.two_play[index] = make_option(panels.players, QString::fromStdString(two_play_name(index)),
                                             QString::number(index + 2), twips_rect(layout::kTwoPlay[index]));
        // "2" alone says little to a screen reader's listener.
        panels.two_play[index]->setAccessibleName(
            QCoreApplication::translate("SetupPanels", "%1 players").arg(index + 2));
    }
    panels.two_play[0]->setChecked(true);
    panels.match_settings = create_match_settings_box(client);
    panels.resume_line = create_resume_line(client);
    return panels;
}

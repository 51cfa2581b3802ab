#include "main_window/resume_line.h"

#include <QLabel>

#include "common/units.h"
#include "main_window/layout.h"
#include "main_window/setup_look.h"

namespace {

// The game as the setup panels' options call it.
QString game_caption(quendel::GameType game) {
    return game == quendel::GameType::Cricket ? QString("Cricket") : QString::fromStdString(quendel::game_name(game));
}

}  // namespace

QString resume_line_text(const quendel::MatchState& leg, const quendel::MatchSettings& settings) {
    return QString("Resume: %1, %2 to throw, round %3 \u2014 File > Resume Game, or Ctrl+R")
        .arg(game_caption(leg.game_type), QString::fromStdString(settings.name_of(leg.cur_team)))
        .arg(leg.round_no);
}

QLabel* create_resume_line(QWidget* client) {
    auto* line = new QLabel(client);
    line->setObjectName("resume_line");
    line->setGeometry(twips_rect(layout::kResumeLine));
    give_setup_look(line);
    line->setMargin(3);
    line->setFont(ui_font(Face::Arial, 8.25, false));
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The box is narrower than the sentence; it breaks into rows rather than being cut.
    line->setWordWrap(true);
    line->hide();
    return line;
}

#include "main_window/resume_line.h"

#include <QCoreApplication>

#include <QLabel>

#include "common/match_words.h"
#include "common/units.h"
#include "main_window/layout.h"
#include "main_window/setup_look.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ResumeLine)
};
}  // namespace

QString resume_line_text(const quendel::MatchState& leg, const quendel::MatchSettings& settings) {
    return Tr::tr("Resume: %1, %2 to throw, round %3 \u2014 File > Resume Game, or Ctrl+R")
        .arg(MatchWords::game_caption(leg.game_type), QString::fromStdString(settings.name_of(leg.cur_team)))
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

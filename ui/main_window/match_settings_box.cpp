#include "main_window/match_settings_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/units.h"
#include "main_window/layout.h"
#include "main_window/setup_look.h"
#include "match_settings_text.h"

void MatchSettingsBox::describe(const quendel::MatchSettings& settings) const {
    const QString text = QString::fromStdString(quendel::match_settings_line(settings));
    line->setText(text);
    line->setAccessibleName("Match: " + text);
}

MatchSettingsBox create_match_settings_box(QWidget* client) {
    MatchSettingsBox settings;
    settings.box = new QFrame(client);
    settings.box->setObjectName("match_settings_box");
    settings.box->setGeometry(twips_rect(layout::kMatchSettingsBox));
    give_setup_look(settings.box);

    settings.line = new QLabel(settings.box);
    settings.line->setObjectName("match_settings_line");
    settings.line->setFont(ui_font(Face::Arial, 8.25, false));
    // Four long names do not fit one row of the panel's width: the line breaks rather than being cut.
    settings.line->setWordWrap(true);
    settings.line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    settings.button = new QPushButton("Match &Settings...", settings.box);
    settings.button->setObjectName("match_settings_button");
    // Like every button of the window it takes no focus: no stray key presses it.
    settings.button->setFocusPolicy(Qt::NoFocus);

    auto* rows = new QVBoxLayout(settings.box);
    rows->setContentsMargins(4, 3, 4, 3);
    rows->setSpacing(3);
    rows->addWidget(settings.line, 1);
    rows->addWidget(settings.button, 0, Qt::AlignHCenter);
    settings.box->hide();
    return settings;
}

#include "main_window/match_settings_box.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "common/units.h"
#include "main_window/layout.h"
#include "main_window/names_giving_way.h"
#include "main_window/setup_look.h"
#include "match_settings_text.h"

namespace {

// The description as it fits the line's room, wrapped: long names give way alike.
QString fitted(const quendel::MatchSettings& settings, const QString& whole, const QLabel& line) {
    const QRectF room = line.contentsRect();
    const QFontMetricsF metrics(line.font());
    const auto fits = [&](const QString& text) {
        const QRectF needed = metrics.boundingRect(room, Qt::TextWordWrap | line.alignment(), text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    if (room.isEmpty() || fits(whole)) return whole;
    const auto with_names = [&](qreal name_width) {
        quendel::MatchSettings shortened = settings;
        for (std::string& name : shortened.names) {
            name = metrics.elidedText(QString::fromStdString(name), Qt::ElideRight, name_width).toStdString();
        }
        return QString::fromStdString(quendel::match_settings_line(shortened));
    };
    if (std::optional<QString> text = with_names_giving_way(metrics, with_names, fits)) return *text;
    // Even names of three letters leave it too long: its end gives way too.
    return end_giving_way(with_names(shortest_name_width(metrics)), fits);
}

}  // namespace

void MatchSettingsBox::describe(const quendel::MatchSettings& settings) const {
    const QString text = QString::fromStdString(quendel::match_settings_line(settings));
    line->setText(fitted(settings, text, *line));
    line->setToolTip(line->text() == text ? QString() : text);
    line->setAccessibleName("Match: " + text);
}

MatchSettingsBox create_match_settings_box(QWidget* client) {
    MatchSettingsBox settings;
    settings.box = new QFrame(client);
    settings.box->setObjectName("match_settings_box");
    settings.box->setAccessibleName(QCoreApplication::translate("MatchSettingsBox", "Match settings"));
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
    rows->activate();  // the line knows its room before it is first described
    settings.box->hide();
    return settings;
}

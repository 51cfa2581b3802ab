/*
 * Builds the scoreboard's widgets and feeds them: a shown display box with two 1-pixel separator
 * lines as its children, and three grey status boxes created hidden. `print` passes each print
 * list of a rendered `Scoreboard` to its box, and `read_out` gives each box the text a screen
 * reader speaks. `create_scoreboard_boxes` must run before either, as both use the pointers it
 * fills in.
 */
#include "main_window/scoreboard_boxes.h"

#include <QCoreApplication>

#include <algorithm>

#include "common/accessible_pane.h"
#include "common/units.h"
#include "main_window/layout.h"

namespace {

const QColor kStatusGrey(192, 192, 192);

// Status boxes print in 13.5-point Times New Roman on grey and stay hidden until shown elsewhere.
PrintBox* make_status_box(QWidget* client, const QString& name, const QRect& place, const QString& spoken) {
    auto* box = new PrintBox(name, ui_font(Face::TimesNewRoman, 13.5), kStatusGrey, client);
    accessible_pane::make_reading(box, spoken);
    box->setGeometry(place);
    box->hide();
    return box;
}

// A thin horizontal line in the window-text colour between two x positions in twips; a part
// outside the box is not drawn.
QWidget* make_line(QWidget* display, const QString& name, const layout::TwipsLine& at) {
    auto* line = new QWidget(display);
    line->setObjectName(name);
    // The ends may come in either order; min and max sort them, and only the left end is clamped
    // to the box's edge at 0.
    const int left = std::max(twips_to_px(std::min(at.x1, at.x2)), 0);
    const int right = twips_to_px(std::max(at.x1, at.x2));
    // The line is one pixel high, so its filled background is the whole line.
    line->setGeometry(left, twips_to_px(at.y), right - left, 1);
    line->setBackgroundRole(QPalette::WindowText);
    line->setAutoFillBackground(true);
    accessible_pane::give_role(line, QAccessible::Separator);
    line->hide();
    return line;
}

}  // namespace

void ScoreboardBoxes::print(const quendel::Scoreboard& board) const {
    display->print(board.display);
    // The lines are only hidden here; nothing in this method shows them again.
    if (board.hide_lines) {
        line1->hide();
        line2->hide();
    }
    round_num->print(board.round_num);
    team_no->print(board.team_no);
    dart_num->print(board.dart_num);
}

void ScoreboardBoxes::read_out(const ScoreboardReading& reading) const {
    accessible_pane::set_reading(display, reading.display);
    accessible_pane::set_reading(round_num, reading.round_num);
    accessible_pane::set_reading(team_no, reading.team_no);
    accessible_pane::set_reading(dart_num, reading.dart_num);
}

ScoreboardBoxes create_scoreboard_boxes(QWidget* client) {
    ScoreboardBoxes boxes;
    // The display takes the client area's window colour, so it shows no box of its own.
    boxes.display = new PrintBox("display", ui_font(Face::TimesNewRoman, 18), client->palette().color(QPalette::Window),
                                 client);
    boxes.display->setGeometry(twips_rect(layout::kDisplay));
    accessible_pane::make_reading(boxes.display, QCoreApplication::translate("ScoreboardBoxes", "Scoreboard"),
                                  QCoreApplication::translate("ScoreboardBoxes", "Every team's score"));
    // As children of `display`, the lines' positions count from the display's top-left corner, and
    // any part past its right edge is clipped.
    boxes.line1 = make_line(boxes.display, "Line1", layout::kLine1);
    boxes.line2 = make_line(boxes.display, "Line2", layout::kLine2);

    boxes.round_num = make_status_box(client, "round_num", twips_rect(layout::kRoundNum),
                                      QCoreApplication::translate("ScoreboardBoxes", "Round"));
    boxes.team_no = make_status_box(client, "team_no", twips_rect(layout::kTeamNo),
                                    QCoreApplication::translate("ScoreboardBoxes", "Team to throw"));
    boxes.dart_num = make_status_box(client, "dart_num", twips_rect(layout::kDartNum),
                                     QCoreApplication::translate("ScoreboardBoxes", "Dart number"));
    return boxes;
}

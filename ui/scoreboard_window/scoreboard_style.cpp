/*
 * Makes the scoreboard's type and colours: a bold face from ui_font, sized in pixels so it tracks
 * the window, and palettes that set only the ground and text colours.
 */
#include "scoreboard_window/scoreboard_style.h"

#include "common/units.h"

namespace scoreboard_style {

QFont font(int pixels) {
    QFont face = ui_font(Face::Arial, 10, true);
    face.setPixelSize(pixels);
    return face;
}

QPalette colours(const QColor& ground, const QColor& text) {
    QPalette palette;
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

}  // namespace scoreboard_style

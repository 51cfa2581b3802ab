#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

// The look of the scoreboard window: light bold type on a dark ground, and the team whose
// turn it is framed in a colour of its own, so both read from across the room.
namespace scoreboard_style {

inline const QColor kGround(0x10, 0x13, 0x17);
inline const QColor kRow(0x22, 0x27, 0x2e);
inline const QColor kText(0xf4, 0xf4, 0xf4);
inline const QColor kCaption(0xa8, 0xb0, 0xb8);
inline const QColor kThrowing(0xff, 0xc4, 0x00);  // amber: the frame of the team to throw, and its line
inline const QColor kWinner(0x2e, 0xa0, 0x43);    // green: the winner's frame

// A bold sans-serif face at a size in pixels, so that it follows the window's size.
QFont font(int pixels);

// Ground and type colours for a widget that fills its background.
QPalette colours(const QColor& ground, const QColor& text);

}  // namespace scoreboard_style

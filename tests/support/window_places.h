#pragma once

#include <QRect>

// Where the main window's side windows stand on the screen, as the players see them (the
// window's own area, frame left out). Stated once for every test that checks the places,
// the real-window test included.
inline const QRect kAboutWindowPlace(57, 124, 334, 159);
inline const QRect kPlayerChangeWindowPlace(61, 121, 308, 181);

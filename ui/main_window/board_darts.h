#pragma once

#include <QPainterPath>

#include <optional>

#include "dart.h"

// The drawn board as one big target, by the geometry that draws the picture.

// The dart a click at a point of the picture (logical pixels from its top-left corner) enters:
// the segment under it, a miss on the black number ring, nothing outside the board's circle.
std::optional<quendel::Dart> board_dart_at(double x, double y);

// Where the board shows a dart, in the picture's logical pixels: both single areas of a single,
// its ring for a double or treble, the bull ring, the double bull, the number ring for a miss.
QPainterPath dart_region(const quendel::Dart& dart);

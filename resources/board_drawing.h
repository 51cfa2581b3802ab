#pragma once

#include <QPainterPath>

class QPainter;

// Paints the dart board, in the picture's logical coordinates (centre at board::kCentre), onto
// a painter that may be scaled. The icon uses the same drawing without numbers and wires.
struct BoardDrawingOptions {
    bool numbers = true;  // the numbers round the outside, in white on the surround
    bool wires = true;    // the thin wire lines between the rings and segments
};
void paint_board(QPainter& painter, const BoardDrawingOptions& options);

// The part of the board between two radii (logical pixels from the centre) in the segment of a
// number 1 to 20, or all the way round for number 0: the shape a segment of the picture fills.
QPainterPath board_region(double inner_radius, double outer_radius, int number);

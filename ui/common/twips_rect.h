#pragma once

// A rectangle in twips (1/1440 inch, 15 to a logical pixel), from its container's top-left corner.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

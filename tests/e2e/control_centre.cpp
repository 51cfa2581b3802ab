// Prints where the players click a control of the main window: the pixel at its middle,
// measured from the top-left corner of the client area, as "X Y". With --client-height it
// prints the client area's height in pixels instead.
//
//   control_centre NAME | control_centre --client-height
#include <cstdio>
#include <optional>
#include <string>

#include "main_window/layout.h"

namespace {

int twips_to_px(int twips) { return (twips + 7) / 15; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s NAME | --client-height\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--client-height") {
        std::printf("%d\n", twips_to_px(layout::kClientHeight));
        return 0;
    }
    const std::optional<TwipsRect> rect = layout::in_client_area(name);
    if (!rect) {
        std::fprintf(stderr, "%s: no control named %s\n", argv[0], name.c_str());
        return 1;
    }
    std::printf("%d %d\n", twips_to_px(rect->left) + twips_to_px(rect->width) / 2,
                twips_to_px(rect->top) + twips_to_px(rect->height) / 2);
    return 0;
}

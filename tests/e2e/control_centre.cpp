// Tells the end-to-end test where the controls of the main window are, from the window's own
// layout table, in pixels measured from the top-left corner of the client area.
//
//   control_centre NAME          the middle of the control, where the players click: "X Y"
//   control_centre --rect NAME   the control's rectangle: "X Y WIDTH HEIGHT"
//   control_centre --client-size the client area: "WIDTH HEIGHT"
#include <cstdio>
#include <optional>
#include <string>

#include "main_window/layout.h"

namespace {

int twips_to_px(int twips) { return (twips + 7) / 15; }

std::optional<TwipsRect> find(const char* program, const std::string& name) {
    const std::optional<TwipsRect> rect = layout::in_client_area(name);
    if (!rect) std::fprintf(stderr, "%s: no control named %s\n", program, name.c_str());
    return rect;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc == 2 && first == "--client-size") {
        std::printf("%d %d\n", twips_to_px(layout::kClientWidth), twips_to_px(layout::kClientHeight));
        return 0;
    }
    if (argc == 3 && first == "--rect") {
        const std::optional<TwipsRect> r = find(argv[0], argv[2]);
        if (!r) return 1;
        std::printf("%d %d %d %d\n", twips_to_px(r->left), twips_to_px(r->top), twips_to_px(r->width),
                    twips_to_px(r->height));
        return 0;
    }
    if (argc == 2 && first.rfind("--", 0) != 0) {
        const std::optional<TwipsRect> r = find(argv[0], first);
        if (!r) return 1;
        std::printf("%d %d\n", twips_to_px(r->left) + twips_to_px(r->width) / 2,
                    twips_to_px(r->top) + twips_to_px(r->height) / 2);
        return 0;
    }
    std::fprintf(stderr, "usage: %s NAME | --rect NAME | --client-size\n", argv[0]);
    return 2;
}

/*
 * Lists every placed control with its container and rectangle, and turns a control's rectangle
 * into client-area coordinates by adding the offsets of its containers.
 */
#include "main_window/layout.h"

namespace layout {

std::vector<Placement> placements() {
    std::vector<Placement> all;
    for (const NumberTargets& array : kNumberTargets) {
        for (int index = 0; index < 3; ++index) {
            const TwipsPoint at = array.places[index];
            const TwipsSize size = kTargetSizes[index];
            // Twenty numbers times three rings give 60 targets, named as in "twenty_2"; all stand
            // directly in the client area.
            all.push_back({target_object_name(array.number, index), "client_area",
                           {at.left, at.top, size.width, size.height}});
        }
    }
    const std::string client = "client_area";
    all.insert(all.end(), {
        {"bull", client, kBull},
        {"dbl_bull", client, kDblBull},
        {"round_num", client, kRoundNum},
        {"team_no", client, kTeamNo},
        {"dart_num", client, kDartNum},
        {"play_chg", client, kPlayChg},
        {"Label1", client, kLabel1},
        {"display", client, kDisplay},
        {"input_val", client, kInputVal},
        {"Label2", "input_val", kLabel2},
        {"cricket_choice", "input_val", kCricketChoice},
        {"three_0_1", "input_val", kThree01},
        {"five_0_1", "input_val", kFive01},
        {"continue", "input_val", kContinue},
        {"Players", "display", kPlayers},
        {"Players_Choice", "Players", kPlayersChoice},
    });
    // The three team-count options, each inside `Players`.
    for (int index = 0; index < 3; ++index) {
        all.push_back({two_play_name(index), "Players", kTwoPlay[index]});
    }
    return all;
}

std::optional<TwipsRect> in_client_area(std::string_view name) {
    const std::vector<Placement> all = placements();
    std::optional<TwipsRect> found;
    std::string container;
    // No break: when a name appears twice, the last placement wins.
    for (const Placement& p : all) {
        if (p.name == name) {
            found = p.rect;
            container = p.container;
        }
    }
    // Walks out through the containers, adding each one's corner: `Players_Choice` {105,105} in
    // `Players` {0,480} in `display` {6360,0} ends at left 6465, top 585.
    while (found && container != "client_area") {
        std::optional<TwipsRect> outer;
        for (const Placement& p : all) {
            if (p.name == container) {
                outer = p.rect;
                container = p.container;
            }
        }
        // A container that is not listed gives nothing; width and height are never changed by the
        // walk.
        if (!outer) return std::nullopt;
        found->left += outer->left;
        found->top += outer->top;
    }
    return found;
}

}  // namespace layout

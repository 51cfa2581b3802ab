#pragma once

#include <array>
#include <string>
#include <vector>

#include "match_rules.h"
#include "match_state.h"

namespace quendel {

// One step of printing into a box. A box's content is a flat list of these, executed in order
// from the box's top-left corner: tabs move to a column (counted in average character widths of
// the size in force), text items are drawn top-aligned, a line break returns to the left edge and
// moves down one line of the size in force. A fitted text (a name) keeps to its room, from where
// it starts to the start of a column or to the box's right edge: it is drawn smaller, as far as a
// readable size, and then elided; the fitted texts of a box all shrink alike.
struct PrintItem {
    enum class Kind { FontSize, Tab, Text, Number, LineBreak, FittedText };
    Kind kind;
    int value = 0;     // the point size, the column, or the number; a fitted text's room ends at this column, 0 for the box's edge
    std::string text;  // what a Text or Number item draws

    bool operator==(const PrintItem&) const = default;
};

using PrintList = std::vector<PrintItem>;

// What one redraw prints into the four boxes of the scoreboard.
struct Scoreboard {
    PrintList display;
    PrintList round_num;
    PrintList team_no;
    PrintList dart_num;
    bool hide_lines = false;  // the Cricket grid's two separators do not belong to 301 and 501

    bool operator==(const Scoreboard&) const = default;
};

// A number prints as its sign (a blank or '-'), its digits and one trailing blank: 7 is " 7 ".
std::string format_number(int value);

// The teams' names as the scoreboard prints them, team 1 first.
using TeamNames = std::array<std::string, kMaxTeams>;

// What a redraw prints for the leg as it stands, with the teams' names. A team with a name of its
// own is shown by it, in the status box too when it throws; a slot not in play by its "Team N".
Scoreboard render_scoreboard(const MatchState& state, const TeamNames& names);

}  // namespace quendel

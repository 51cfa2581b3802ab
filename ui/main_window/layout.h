#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/twips_rect.h"

// Where every control of the main window stands, in twips (15 to a logical pixel) from the
// top-left corner of its container; the one statement of the layout, read by the window and
// by its tests. Member 0 of a number's targets is the single, 1 the double ring, 2 the treble.

struct TwipsPoint {
    int left;
    int top;
};

struct NumberTargets {
    int number;
    const char* name;  // the objectName of the array; members are name_0, name_1, name_2
    std::array<TwipsPoint, 3> places;
};

struct TwipsSize {
    int width;
    int height;
};

inline constexpr std::array<TwipsSize, 3> kTargetSizes = {{{375, 255}, {240, 255}, {165, 210}}};

// Indexed by number - 1.
inline constexpr std::array<NumberTargets, 20> kNumberTargets = {{
    {1, "one", {{{3720, 1320}, {3870, 765}, {3510, 1935}}}},
    {2, "two", {{{4065, 4320}, {4590, 4995}, {3825, 4005}}}},
    {3, "three", {{{3000, 4920}, {3060, 5505}, {3060, 4290}}}},
    {4, "four", {{{4530, 2040}, {5130, 1725}, {4110, 2385}}}},
    {5, "five", {{{2280, 1320}, {2145, 825}, {2625, 1950}}}},
    {6, "six", {{{4920, 3075}, {5505, 3045}, {4290, 3075}}}},
    {7, "seven", {{{1815, 4440}, {1440, 4860}, {2250, 4020}}}},
    {8, "eight", {{{1185, 3600}, {750, 3705}, {1875, 3420}}}},
    {9, "nine", {{{1410, 2055}, {1005, 1770}, {2025, 2415}}}},
    {10, "ten", {{{4800, 3600}, {5415, 3750}, {4215, 3405}}}},
    {11, "eleven", {{{1080, 3105}, {660, 3150}, {1830, 3090}}}},
    {12, "twelve", {{{1800, 1575}, {1485, 1215}, {2310, 2130}}}},
    {13, "thirteen", {{{4785, 2550}, {5445, 2400}, {4245, 2730}}}},
    {14, "fourteen", {{{1185, 2640}, {750, 2475}, {1860, 2775}}}},
    {15, "fifteen", {{{4440, 3960}, {5145, 4395}, {4080, 3720}}}},
    {16, "sixteen", {{{1440, 3945}, {960, 4305}, {2010, 3720}}}},
    {17, "seventeen", {{{3585, 4680}, {3990, 5355}, {3465, 4200}}}},
    {18, "eighteen", {{{4185, 1590}, {4605, 1170}, {3855, 2100}}}},
    {19, "ninteen", {{{2280, 4800}, {2145, 5310}, {2610, 4230}}}},
    {20, "twenty", {{{2985, 1230}, {3015, 645}, {3105, 1860}}}},
}};

// The object name of a member of a control array: its Index after an underscore.
inline std::string array_member_name(std::string_view array, int index) {
    return std::string(array) + "_" + std::to_string(index);
}

// The object name of a number's target: "twenty_2" is the treble 20.
inline std::string target_object_name(int number, int index) {
    return array_member_name(kNumberTargets[number - 1].name, index);
}

// The object name of a team-count option: "two_play_0" is the "2" option.
inline std::string two_play_name(int index) { return array_member_name("two_play", index); }

namespace layout {

// The client area as the window opens, on the screen: wide and high enough for the whole
// scoreboard box, which reaches past the board picture to the right and below.
inline constexpr int kClientLeft = 1035;
inline constexpr int kClientTop = 1830;
inline constexpr int kClientWidth = 6360 + 3375;
inline constexpr int kClientHeight = 8415;

inline constexpr TwipsRect kBull{2880, 2760, 615, 195};
inline constexpr TwipsRect kDblBull{3120, 3120, 135, 135};

inline constexpr TwipsRect kRoundNum{0, 0, 1455, 375};
inline constexpr TwipsRect kTeamNo{4800, 0, 1575, 375};
inline constexpr TwipsRect kDartNum{0, 6000, 1575, 375};
inline constexpr TwipsRect kPlayChg{5040, 5880, 1335, 495};
inline constexpr TwipsRect kLabel1{1800, 6360, 2685, 285};
inline constexpr TwipsRect kDisplay{6360, 0, 3375, 8415};
// The strip for typed darts: under the credit line, left of the scoreboard box, on room that no
// control above uses.
inline constexpr TwipsRect kEntryStrip{120, 6720, 6120, 1620};

// In the client area; the game options and `continue` inside it.
inline constexpr TwipsRect kInputVal{6360, 1560, 3135, 2655};
inline constexpr TwipsRect kLabel2{225, 210, 2655, 1575};
inline constexpr TwipsRect kCricketChoice{480, 600, 1335, 255};
inline constexpr TwipsRect kThree01{480, 960, 975, 255};
inline constexpr TwipsRect kFive01{480, 1320, 975, 255};
inline constexpr TwipsRect kContinue{960, 1935, 1335, 495};

// The match Continue starts and its settings button: under `input_val`, as wide as the panels,
// on room of the scoreboard box that the panels keep covered while they are up.
inline constexpr TwipsRect kMatchSettingsBox{6360, 4335, 3135, 1035};
// The line that offers the unfinished saved game, while there is one: under the match's box, its
// left edge a pixel in from the panels' so that it stays clear of `play_chg` beside it.
inline constexpr TwipsRect kResumeLine{6390, 5415, 3105, 675};

// In `display`; the team options inside it.
inline constexpr TwipsRect kPlayers{0, 480, 3135, 1095};
inline constexpr TwipsRect kPlayersChoice{105, 105, 2895, 855};
inline constexpr std::array<TwipsRect, 3> kTwoPlay = {{{480, 450, 465, 465}, {1230, 450, 465, 465}, {2130, 450, 465, 465}}};

// The two lines in `display`, from x1 to x2 at height y; a part outside the box is not drawn.
struct TwipsLine {
    int x1;
    int x2;
    int y;
};
inline constexpr TwipsLine kLine1{3135, -105, 2670};
inline constexpr TwipsLine kLine2{3300, 60, 6030};

// A control by its object name, with the name of the control it stands in.
struct Placement {
    std::string name;
    std::string container;  // "client_area", "input_val", "display" or "Players"
    TwipsRect rect;
};

// Every placed control of the main window: the 62 targets, the status boxes, `play_chg`,
// `Label1`, the scoreboard box and both setup panels with their contents.
std::vector<Placement> placements();

// A control's rectangle measured from the top-left corner of the client area.
std::optional<TwipsRect> in_client_area(std::string_view name);

}  // namespace layout

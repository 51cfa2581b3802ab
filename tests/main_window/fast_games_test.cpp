// Whole games scored with the keypad alone, and with the mouse on the drawn board alone.
#include <cmath>
#include <numbers>

#include "board_geometry.h"
#include "dart_entry.h"
#include "main_window/board_darts.h"
#include "window_fixture.h"

namespace {

using quendel::Dart;

// One parametrised game: option goes to start() as the setup choice, darts are fed in order
// through either input way, and winner_message must be the only message the game sends.
struct FastGame {
    const char* option;
    int teams;
    std::vector<const char*> darts;  // as typed on the keypad; three misses make a turn, no F8 needed
    std::string winner_message;
};

// Three misses: the turn a team gives away so that the other teams play in between.
const std::vector<const char*> kMissedTurn = {"0", "0", "0"};

// Flattens the turns, in order, into one list of entries; an empty turn adds nothing.
std::vector<const char*> joined(std::initializer_list<std::vector<const char*>> turns) {
    std::vector<const char*> all;
    for (const auto& turn : turns) all.insert(all.end(), turn.begin(), turn.end());
    return all;
}

// Each game ends on an exact finish by team 1. In three_0_1, 180 leaves 121, the opponent misses,
// then two treble twenties make 120 and the "1" takes the last point. In five_0_1 with three
// teams, two 180s leave 141, and the last turn must make exactly that.
const FastGame kFastGames[] = {
    {"cricket_choice", 2,
     joined({{"*20", "*19", "*18"}, kMissedTurn, {"*17", "*16", "*15"}, kMissedTurn, {"50", "25"}}),
     "Team #1 Wins!!"},
    {"three_0_1", 2, joined({{"*20", "*20", "*20"}, kMissedTurn, {"*20", "*20", "1"}}), "Player #1 Wins!!"},
    {"five_0_1", 3,
     joined({{"*20", "*20", "*20"}, kMissedTurn, kMissedTurn, {"*20", "*20", "*20"}, kMissedTurn, kMissedTurn,
             {"*20", "*19", "/12"}}),
     "Player #1 Wins!!"},
};

enum class Way { Keypad, DrawnBoard };

class FastGameTest : public WindowTest, public ::testing::WithParamInterface<std::tuple<FastGame, Way>> {
protected:
    // Digits map by their offset from Qt::Key_0, and '*' and '/' are overridden after that
    // mapping. The Enter at the end submits the whole entry.
    void keypad(const char* keys) {
        for (const char* key = keys; *key; ++key) {
            Qt::Key k = Qt::Key(Qt::Key_0 + *key - '0');
            if (*key == '*') k = Qt::Key_Asterisk;
            if (*key == '/') k = Qt::Key_Slash;
            QTest::keyClick(window, k, Qt::KeypadModifier);
        }
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    }

    // A point of the dart's segment that no control covers: the picture itself takes the click.
    void click_on_board(const Dart& dart) {
        QWidget* board = control("client_area");
        // Searches outward from the centre in steps of one pixel and one degree. Degree 0 points
        // straight up and 90 to the right: radius 10 at 90 degrees gives (kCentre + 10, kCentre).
        for (double radius = 0; radius < board::kRadii.surround; radius += 1) {
            for (double degrees = 0; degrees < 360; degrees += 1) {
                const double radians = degrees * std::numbers::pi / 180.0;
                const QPoint at(qFloor(board::kCentre + radius * std::sin(radians)),
                                qFloor(board::kCentre - radius * std::cos(radians)));
                // board_dart_at is asked about the pixel's centre. A point under a child control
                // is skipped because that control, not the board picture, would take the click.
                if (board_dart_at(at.x() + 0.5, at.y() + 0.5) != dart || board->childAt(at)) continue;
                QTest::mouseClick(board, Qt::LeftButton, {}, at);
                return;
            }
        }
        FAIL() << "no free point on " << dart.name();
    }
};

TEST_P(FastGameTest, IsScoredToTheWinWithoutATarget) {
    const auto& [game, way] = GetParam();
    start(game.option, game.teams);
    for (const char* keys : game.darts) {
        if (way == Way::Keypad) {
            keypad(keys);
        } else {
            // The keypad text is read into a dart, so both ways throw the same darts.
            click_on_board(*quendel::DartEntry::read_dart(keys));
        }
    }
    EXPECT_EQ(notifier.messages, std::vector<std::string>{game.winner_message});
    EXPECT_EQ(state().game_done, 1);
    // Team 1 wins every game here, and the current team stays on it once the game is done.
    EXPECT_EQ(state().cur_team, 1);
    EXPECT_EQ(notifier.beeps, 0) << "every entry was taken";
}

// Each game runs once per input way, with test names such as "three_0_1_keypad" or
// "three_0_1_drawn_board".
INSTANTIATE_TEST_SUITE_P(EachGame, FastGameTest,
                         ::testing::Combine(::testing::ValuesIn(kFastGames),
                                            ::testing::Values(Way::Keypad, Way::DrawnBoard)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).option) +
                                    (std::get<1>(info.param) == Way::Keypad ? "_keypad" : "_drawn_board");
                         });

}  // namespace

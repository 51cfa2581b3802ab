#include "main_window/scoreboard_print.h"

#include <QCoreApplication>

#include <algorithm>

#include "main_window/own_name.h"
#include "common/match_words.h"

namespace quendel {

namespace {

// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ScoreboardPrint)
};


constexpr int kCricketNameSize = 14;
constexpr int kCricketScoreSize = 18;
constexpr int kCountdownSize = 24;
// Where the room of a name ends: the column of the score beside it, the right block's names, the box's edge.
constexpr int kCountdownScoreColumn = 10;
constexpr int kRightBlockColumn = 17;
constexpr int kBoxEdge = 0;

// Builds one box's print list with the vocabulary of the print surface.
class Printer {
public:
    Printer& size(int points) { return add({PrintItem::Kind::FontSize, points, {}}); }
    Printer& tab(int column) { return add({PrintItem::Kind::Tab, column, {}}); }
    Printer& text(std::string s) { return add({PrintItem::Kind::Text, 0, std::move(s)}); }
    Printer& number(int n) { return add({PrintItem::Kind::Number, n, format_number(n)}); }
    Printer& fitted(std::string s, int room_end) { return add({PrintItem::Kind::FittedText, room_end, std::move(s)}); }
    Printer& line_break() { return add({PrintItem::Kind::LineBreak, 0, {}}); }
    PrintList take() { return std::move(items_); }

private:
    Printer& add(PrintItem item) {
        items_.push_back(std::move(item));
        return *this;
    }
    PrintList items_;
};

// "/", "X" and "O" for one, two and three marks; nothing for a team not in the game.
std::string mark_symbol(const MatchState& s, int team, int number) {
    static const char* const kSymbols[] = {"", "/", "X", "O"};
    if (team > s.team_count) return {};
    return kSymbols[std::clamp<int>(s.marks[team][number], 0, kClosedMarks)];
}

// A Cricket block's heading name: a name of a team's own keeps to its room.
void print_cricket_name(Printer& p, const TeamNames& names, int team, int room_end) {
    const std::string& name = names[team - 1];
    if (has_own_name(name, team)) {
        p.fitted(name, room_end);
    } else {
        p.text(name);
    }
}

void print_cricket_block(Printer& p, const MatchState& s, const TeamNames& names, int left, int right) {
    p.size(kCricketNameSize).tab(2);
    print_cricket_name(p, names, left, kRightBlockColumn - 1);
    p.tab(kRightBlockColumn);
    print_cricket_name(p, names, right, kBoxEdge);
    p.line_break();
    for (int n = kLastTarget; n >= kBullTarget; --n) {
        p.tab(3).text(mark_symbol(s, left, n)).tab(11);
        if (n == kBullTarget) {
            p.text(Tr::tr("BULL").toStdString());
        } else {
            p.number(n);
        }
        p.tab(20).text(mark_symbol(s, right, n)).line_break();
    }
    p.size(kCricketScoreSize).tab(3).number(s.score[left]);
    p.size(kCricketNameSize).tab(11).text(Tr::tr("Scores").toStdString()).tab(20);
    p.size(kCricketScoreSize).number(s.score[right]).line_break();
    p.line_break();
}

void print_countdown(Printer& p, const MatchState& s, const TeamNames& names) {
    p.size(kCountdownSize).text("           " + MatchWords::game_heading(s.game_type).toStdString()).line_break();
    p.line_break();
    p.tab(8).text(Tr::tr("SCORE").toStdString()).line_break();
    p.line_break();
    for (int t = 1; t <= s.team_count && t <= kTeamSlots; ++t) {
        // A team that has a name of its own is shown by it, its score on the same line.
        const std::string& name = names[t - 1];
        if (has_own_name(name, t)) {
            p.fitted(name, kCountdownScoreColumn);
        } else {
            p.text(Tr::tr("Team").toStdString()).number(t);
        }
        p.tab(kCountdownScoreColumn).number(s.score[t]).line_break();
        p.line_break();
    }
}

}  // namespace

std::string format_number(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
    return (value < 0 ? "-" : " ") + digits + " ";
}

Scoreboard render_scoreboard(const MatchState& s, const TeamNames& match_names) {
    // A slot not in play is no team of this match, whatever an earlier match called it.
    TeamNames names = match_names;
    for (int t = s.team_count + 1; t <= kMaxTeams; ++t) names[t - 1] = default_team_name(t);
    Scoreboard board;
    Printer display;
    if (s.game_type == GameType::Cricket) {
        print_cricket_block(display, s, names, 1, 2);
        print_cricket_block(display, s, names, 3, 4);
    } else if (is_countdown_game(s.game_type)) {
        board.hide_lines = true;
        print_countdown(display, s, names);
    }
    board.display = display.take();
    board.round_num = Printer().tab(2).text(Tr::tr("Round ").toStdString()).number(s.round_no).take();
    const std::string& thrower = is_team_slot(s.cur_team) ? names[s.cur_team - 1] : std::string();
    board.team_no = has_own_name(thrower, s.cur_team) ? Printer().fitted(thrower, kBoxEdge).take()
                                                       : Printer().text(Tr::tr("Team # ").toStdString()).number(s.cur_team).take();
    board.dart_num = Printer().tab(2).text(Tr::tr("Dart # ").toStdString()).number(s.dart_no).take();
    return board;
}

}  // namespace quendel

/*
 * Turns a leg's state and the teams' names into the spoken words of the scoreboard's four boxes.
 * read always fills the display words, which are empty unless the game is Cricket or a countdown
 * game, and fills the round, the team to throw and the dart only once the leg has teams.
 * display_words builds one phrase per team: its name from team_called, its score and, in Cricket,
 * its marks from cricket_marks.
 */
#include "main_window/scoreboard_reading.h"

#include <QStringList>

#include "main_window/own_name.h"

namespace {

// A team number outside the slots never indexes names; it is judged with an empty name instead.
QString team_called(const quendel::TeamNames& names, int team) {
    const std::string& name = quendel::is_team_slot(team) ? names[team - 1] : std::string();
    return has_own_name(name, team) ? QString::fromStdString(name) : ScoreboardWords::tr("Team %1").arg(team);
}

// A team's marks on the Cricket targets, from 20 down to the bull, the targets without a mark left out.
QString cricket_marks(const quendel::MatchState& s, int team) {
    QStringList said;
    // Counts down from kLastTarget to kBullTarget, so 20 is read first and the bull last; a team
    // whose only marks are one on 19 reads "19: 1 mark".
    for (int target = quendel::kLastTarget; target >= quendel::kBullTarget; --target) {
        const int marks = s.marks[team][target];
        if (marks <= 0) continue;
        const QString number =
            target == quendel::kBullTarget ? ScoreboardWords::tr("bull") : QString::number(target);
        said << (marks >= quendel::kClosedMarks ? ScoreboardWords::tr("%1 closed").arg(number)
                         : marks == 1              ? ScoreboardWords::tr("%1: 1 mark").arg(number)
                                                   : ScoreboardWords::tr("%1: %2 marks").arg(number).arg(marks));
    }
    return said.isEmpty() ? ScoreboardWords::tr("no marks") : said.join(QStringLiteral(", "));
}

QString display_words(const quendel::MatchState& s, const quendel::TeamNames& names) {
    const bool cricket = s.game_type == quendel::GameType::Cricket;
    // A game type that is neither Cricket nor a countdown game leaves the display words empty.
    if (!cricket && !quendel::is_countdown_game(s.game_type)) return {};
    QStringList teams;
    // Stops at the smaller of team_count and kTeamSlots, so a count above the slots reads no
    // further than the last slot.
    for (int team = 1; team <= s.team_count && team <= quendel::kTeamSlots; ++team) {
        teams << (cricket ? ScoreboardWords::tr("%1: %2 points, %3")
                                .arg(team_called(names, team))
                                .arg(s.score[team])
                                .arg(cricket_marks(s, team))
                          : ScoreboardWords::tr("%1: %2").arg(team_called(names, team)).arg(s.score[team]));
    }
    return QString::fromStdString(quendel::game_name(s.game_type)) + QStringLiteral(". ") +
           teams.join(QStringLiteral(". "));
}

}  // namespace

ScoreboardReading ScoreboardWords::read(const quendel::MatchState& s, const quendel::TeamNames& names) {
    ScoreboardReading reading;
    reading.display = display_words(s, names);
    if (s.team_count == 0) return reading;  // nothing played yet
    reading.round_num = tr("Round %1").arg(s.round_no);
    reading.team_no = tr("%1 to throw").arg(team_called(names, s.cur_team));
    reading.dart_num = tr("Dart %1").arg(s.dart_no);
    return reading;
}

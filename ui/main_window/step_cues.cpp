#include "main_window/step_cues.h"

#include <QCoreApplication>

#include "main_window/own_name.h"
#include "match/leg_play.h"

namespace {

// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(StepCues)
};

std::string words(const QString& text) { return text.toStdString(); }
QString text_of(const std::string& name) { return QString::fromStdString(name); }

using quendel::Fact;
using quendel::MatchSettings;
using quendel::MatchState;
using Kind = StepCue::Kind;

bool one_leg_match(const MatchSettings& settings) {
    return settings.legs_to_win_set <= 1 && settings.sets_to_win_match <= 1;
}

std::string name_of(int team, const MatchSettings& settings) {
    return quendel::is_team_slot(team) ? settings.names[team - 1] : quendel::default_team_name(team);
}

// "2–1", or "2–1–0" for three teams.
std::string standing_text(const Fact& fact, const MatchSettings& settings) {
    std::string text;
    for (int team = 1; team <= settings.teams && team <= quendel::kTeamSlots; ++team) {
        if (team > 1) text += "\u2013";
        text += std::to_string(fact.standing[team]);
    }
    return text;
}

// A named team is announced in one form for a game, a leg, a set and a match: "Anna wins the
// game", "Anna wins the leg, 2–1". A one-leg match of unnamed teams is announced as it always was.
// A named team is announced in one form for a game, a leg, a set and a match: "Anna wins the
// game", "Anna wins the leg, 2–1". A one-leg match of unnamed teams is announced as it always was.
std::string won_text(const Fact& fact, const MatchSettings& settings) {
    const std::string name = name_of(fact.team, settings);
    if (one_leg_match(settings)) {
        if (has_own_name(name, fact.team)) return words(Tr::tr("%1 wins the game").arg(text_of(name)));
        return words(quendel::is_countdown_game(settings.game) ? Tr::tr("Player #%1 Wins!!").arg(fact.team)
                                                               : Tr::tr("Team #%1 Wins!!").arg(fact.team));
    }
    const QString standing = text_of(standing_text(fact, settings));
    switch (fact.kind) {
        case Fact::Kind::MatchWon: return words(Tr::tr("%1 wins the match, %2").arg(text_of(name), standing));
        case Fact::Kind::SetWon: return words(Tr::tr("%1 wins the set, %2").arg(text_of(name), standing));
        default: return words(Tr::tr("%1 wins the leg, %2").arg(text_of(name), standing));
    }
}

// "BUST!!!!", and whose for a named team: "BUST!!!! — Anna".
std::string bust_text(const Fact& fact, const MatchSettings& settings) {
    const std::string name = name_of(fact.team, settings);
    return has_own_name(name, fact.team) ? words(Tr::tr("BUST!!!! \u2014 %1").arg(text_of(name))) : words(Tr::tr("BUST!!!!"));
}

// A won leg is announced by the most it won: the match, else the set, else the leg.
const Fact* announced_win(const quendel::Outcome& outcome) {
    const Fact* announced = nullptr;
    for (Fact::Kind kind : {Fact::Kind::LegWon, Fact::Kind::SetWon, Fact::Kind::MatchWon}) {
        if (const Fact* fact = outcome.first(kind)) announced = fact;
    }
    return announced;
}

class CueList {
public:
    CueList(const quendel::Outcome& outcome, const MatchSettings& settings) : outcome_(outcome), settings_(settings) {}

    void print(const MatchState& state) { add(Kind::Print, state); }
    void board(const MatchState& state) { add(Kind::BoardForGame, state); }
    void timers() { add(Kind::Timers, {}); }
    void bust() { message(*outcome_.first(Fact::Kind::Bust)); }
    void win() {
        message(*announced_win(outcome_));
        add(Kind::BoardOff, {});
    }
    // The next leg, when the step began one.
    void next_leg() {
        if (!outcome_.has(Fact::Kind::LegBegun)) return;
        print(outcome_.state);
        board(outcome_.state);
    }
    std::vector<StepCue> take() { return std::move(cues_); }

private:
    void message(const Fact& fact) {
        cues_.push_back({Kind::Message, message_for(fact, settings_), fact.kind == Fact::Kind::MatchWon, {}});
    }
    void add(Kind kind, const MatchState& state) { cues_.push_back({kind, {}, false, state}); }

    const quendel::Outcome& outcome_;
    const MatchSettings& settings_;
    std::vector<StepCue> cues_;
};

// The leg as the dart left it, before the turn passed on: the team and round of the visit, and
// the dart's number in it (a visit entered as its total: its darts used).
MatchState as_thrown(MatchState leg, const MatchState& before, const quendel::Outcome& outcome) {
    const Fact* total = outcome.first(Fact::Kind::TotalScored);
    leg.cur_team = before.cur_team;
    leg.round_no = before.round_no;
    leg.dart_no = static_cast<int16_t>(total ? total->total.darts : before.dart_no + 1);
    return leg;
}

std::vector<StepCue> dart_cues(const MatchState& before, const quendel::Outcome& outcome, CueList cues) {
    // The leg the dart was thrown in, as the step left it (a new one may have begun since).
    const MatchState& leg = outcome.won_leg ? *outcome.won_leg : outcome.state;
    const bool won = outcome.has(Fact::Kind::LegWon);
    const bool turn_ended = outcome.has(Fact::Kind::TurnEnded);
    if (quendel::is_countdown_game(before.game_type)) {
        if (outcome.has(Fact::Kind::Bust)) {
            cues.bust();
            cues.timers();
            cues.print(leg);
            cues.print(leg);
        } else if (won) {
            cues.win();
            cues.print(as_thrown(leg, before, outcome));
        } else {
            cues.print(as_thrown(leg, before, outcome));
            if (turn_ended) {
                cues.timers();
                cues.print(leg);
            }
        }
    } else {
        // Cricket is printed first; a win is looked for after each print, the next team's too.
        cues.print(as_thrown(leg, before, outcome));
        if (turn_ended) {
            cues.timers();
            cues.print(leg);
        }
        if (won) cues.win();
    }
    cues.next_leg();
    return cues.take();
}

std::vector<StepCue> player_change_cues(const quendel::Outcome& outcome, CueList cues) {
    cues.timers();
    cues.print(outcome.won_leg ? *outcome.won_leg : outcome.state);
    if (outcome.has(Fact::Kind::LegWon)) cues.win();
    cues.next_leg();
    return cues.take();
}

}  // namespace

std::string message_for(const Fact& fact, const MatchSettings& settings) {
    switch (fact.kind) {
        case Fact::Kind::Bust: return bust_text(fact, settings);
        case Fact::Kind::LegWon: return won_text(fact, settings);
        case Fact::Kind::SetWon: return won_text(fact, settings);
        case Fact::Kind::MatchWon: return won_text(fact, settings);
        default: return {};
    }
}

std::vector<StepCue> step_cues(MatchEvent::Kind kind, const MatchState& before, const quendel::Outcome& outcome,
                               const MatchSettings& settings) {
    CueList cues(outcome, settings);
    switch (kind) {
        case MatchEvent::Kind::Started:
            cues.print(outcome.state);
            cues.board(outcome.state);
            return cues.take();
        case MatchEvent::Kind::Resumed:
            cues.board(outcome.state);
            cues.print(outcome.state);
            return cues.take();
        case MatchEvent::Kind::Undone:
            // Reprinted only: no message and no change of turn on the way back; a win taken back
            // offers the board again.
            cues.print(outcome.state);
            if (before.game_done && !outcome.state.game_done) cues.board(outcome.state);
            return cues.take();
        case MatchEvent::Kind::Played: break;
    }
    if (outcome.has(Fact::Kind::DartScored) || outcome.has(Fact::Kind::TotalScored)) {
        return dart_cues(before, outcome, cues);
    }
    return player_change_cues(outcome, cues);
}

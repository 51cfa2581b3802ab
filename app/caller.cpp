#include "caller.h"

#include "game_type.h"

#include <utility>

Caller::Caller(MatchSession& session, quendel::Speaker& speaker, QObject* parent)
    : QObject(parent), session_(session), speaker_(speaker) {
    connect(&session_, &MatchSession::acted, this, &Caller::follow);
}

void Caller::set_on(bool on) {
    if (on_ == on) return;
    if (!on) speaker_.cancel();
    on_ = on;
}

bool Caller::game_in_progress() const {
    const quendel::MatchPlay* play = session_.play();
    return play && !play->won() && !play->leg().game_done && quendel::is_team_slot(play->leg().cur_team);
}

void Caller::set_words(quendel::CallWords words, std::string notice) {
    words_ = words;
    notice_ = std::move(notice);
}

void Caller::say(std::vector<std::string> calls) {
    if (!notice_.empty()) calls.insert(calls.begin(), std::exchange(notice_, {}));
    speaker_.say_all(calls);
}

void Caller::call_score_left() {
    if (!on_ || !game_in_progress()) return;
    const quendel::MatchPlay& play = *session_.play();
    const std::string call = quendel::score_left_call(play.settings().game, play.settings().out, at_the_board(play), words_);
    if (!call.empty()) say({call});
}

// What is said as the step lands: a completed visit, a game shot. What was said about a step
// taken back, or about the match before a new one, is out of date and stops; the visit is
// called again once it is complete again.
void Caller::follow(const MatchEvent& event) {
    using Kind = quendel::Fact::Kind;
    const bool visit_was_open = visit_open_;
    const quendel::MatchPlay* play = session_.play();
    // Whether the team at the board has thrown in its turn, for the next action: the turn in
    // progress is the last visit until its third dart, a bust or a win ends it.
    const quendel::Visit* last = play ? play->last_visit() : nullptr;
    visit_open_ = last && !last->by_total && last->darts.size() < 3 && !last->bust && !last->won_leg;
    if (!on_ || !play) return;
    if (event.kind != MatchEvent::Kind::Played) return speaker_.cancel();

    std::vector<std::string> calls;
    if (const quendel::Fact* won = event.first(Kind::LegWon)) {
        calls = calls_for_leg_won(*play, *won, event.has(Kind::SetWon), event.has(Kind::MatchWon));
    } else if (const quendel::Fact* ended = event.first(Kind::TurnEnded)) {
        calls = calls_for_turn_ended(*play, ended->team, event.has(Kind::DartScored) || event.has(Kind::TotalScored) || visit_was_open);
    }
    if (!calls.empty()) say(std::move(calls));
}

std::vector<std::string> Caller::calls_for_leg_won(const quendel::MatchPlay& play, const quendel::Fact& won,
                                                  bool won_set, bool won_match) const {
    const std::vector<quendel::LegRecord>& legs = play.record().legs;
    for (auto leg = legs.rbegin(); leg != legs.rend(); ++leg) {
        if (leg->set_number != won.set_number || leg->leg_number != won.leg_number) continue;
        if (leg->visits.empty()) return {};
        quendel::CompletedVisit completed;
        completed.game = play.settings().game;
        completed.out = play.settings().out;
        completed.visit = leg->visits.back();
        completed.name = play.settings().name_of(won.team);
        completed.leg = {won.leg_number, won.set_number, play.settings().sets_to_win_match > 1, won_set,
                         won_match};
        return quendel::visit_calls(completed, words_);
    }
    return {};
}

std::vector<std::string> Caller::calls_for_turn_ended(const quendel::MatchPlay& play, int team,
                                                      bool visit_thrown) const {
    const quendel::MatchSettings& settings = play.settings();
    const quendel::AtTheBoard next = at_the_board(play);
    const std::vector<quendel::LegRecord>& legs = play.record().legs;
    const bool has_visit = !legs.empty() && !legs.back().visits.empty() && legs.back().visits.back().team == team;
    if (!visit_thrown || !has_visit) {
        // The turn passed before a dart: only what the team coming to the board requires.
        if (!quendel::is_countdown_game(settings.game)) return {};
        std::string required = quendel::requirement_call(next.name, next.score, settings.out, words_);
        if (required.empty()) return {};
        return {required};
    }
    quendel::CompletedVisit completed;
    completed.game = settings.game;
    completed.out = settings.out;
    completed.visit = legs.back().visits.back();
    completed.name = play.settings().name_of(team);
    completed.next = next;
    return quendel::visit_calls(completed, words_);
}

quendel::AtTheBoard Caller::at_the_board(const quendel::MatchPlay& play) const {
    const quendel::MatchState& leg = play.leg();
    return {play.settings().name_of(leg.cur_team), leg.score[leg.cur_team]};
}

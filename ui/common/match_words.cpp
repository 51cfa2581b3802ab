/*
 * Turns match settings, darts, actions and name checks into text in the player's language through
 * tr, with the 301 and 501 names left as digits. The settings line builds its parts from the
 * per-topic helpers, drops the empty ones that stand for defaults and joins the rest with a middle
 * dot. turn writes a team's visit from a TurnDarts, taking the name and the game from the match's
 * settings.
 */
#include "common/match_words.h"

#include <QStringList>

#include <algorithm>

using quendel::Dart;

namespace {

const QString kSeparator = QStringLiteral(" \u00b7 ");  // a middle dot between spaces

// Names are trimmed before display, so spaces around a stored name do not show.
QString name_text(const std::string& name) { return QString::fromStdString(quendel::trimmed_name(name)); }

}  // namespace

QString MatchWords::game(const quendel::MatchSettings& s) {
    // Cut-throat is the only Cricket variant named; standard Cricket falls through to the plain
    // caption.
    if (s.game == quendel::GameType::Cricket && s.cricket == quendel::CricketVariant::CutThroat) {
        return tr("Cut-throat Cricket");
    }
    return game_caption(s.game);
}

QString MatchWords::game_heading(quendel::GameType game) {
    return game == quendel::GameType::Cricket ? tr("CRICKET") : game_caption(game);
}

// 301 and 501 read the same in every language and skip tr; None gives an empty string.
QString MatchWords::game_caption(quendel::GameType game) {
    switch (game) {
        case quendel::GameType::Cricket: return tr("Cricket");
        case quendel::GameType::Game301: return QStringLiteral("301");
        case quendel::GameType::Game501: return QStringLiteral("501");
        case quendel::GameType::None: break;
    }
    return {};
}

QString MatchWords::in_rule(quendel::InRule rule) {
    switch (rule) {
        case quendel::InRule::Double: return tr("double in");
        case quendel::InRule::Master: return tr("master in");
        case quendel::InRule::Straight: break;
    }
    return {};
}

QString MatchWords::out_rule(quendel::OutRule rule) {
    switch (rule) {
        case quendel::OutRule::Double: return tr("double out");
        case quendel::OutRule::Master: return tr("master out");
        case quendel::OutRule::Straight: break;
    }
    return {};
}

// One leg is the quick game and goes unsaid.
QString MatchWords::match_length(const quendel::MatchSettings& s) {
    // Sets come first: with 2 sets of 3 legs, the inner leg count is put in as %1, giving "first
    // to 2 sets of 3 legs". One set of one leg gives empty.
    if (s.sets_to_win_match > 1) {
        return tr("first to %n set(s) of %1", nullptr, s.sets_to_win_match)
            .arg(tr("%n leg(s)", nullptr, s.legs_to_win_set));
    }
    if (s.legs_to_win_set > 1) return tr("first to %n leg(s)", nullptr, s.legs_to_win_set);
    return {};
}

QString MatchWords::match_settings_line(const quendel::MatchSettings& settings) {
    QStringList teams;
    // The team count is clamped, so the loop runs between kMinTeams and kMaxTeams times whatever
    // settings.teams holds.
    for (int t = 0; t < std::clamp(settings.teams, quendel::kMinTeams, quendel::kMaxTeams); ++t) {
        teams << name_text(settings.names[t]);
    }
    // The first slot throwing first is the quick game's way and goes unsaid.
    QString first_throw;
    switch (settings.first_throw) {
        case quendel::FirstThrow::Random: first_throw = tr("first throw at random"); break;
        case quendel::FirstThrow::BullUp: first_throw = tr("bull-up"); break;
        case quendel::FirstThrow::Chosen:
            // first_starter counts from 1, hence names[first_starter - 1]; slot 1 is kept out by
            // the check >= 2, and a starter beyond the playing teams is ignored.
            if (settings.first_starter >= 2 &&
                settings.first_starter <= std::clamp(settings.teams, quendel::kMinTeams, quendel::kMaxTeams)) {
                first_throw = tr("%1 throws first").arg(name_text(settings.names[settings.first_starter - 1]));
            }
            break;
    }
    // In and out rules apply only to countdown games; for Cricket they become empty strings, which
    // removeAll below drops.
    const bool countdown = quendel::is_countdown_game(settings.game);
    QStringList parts{game(settings), countdown ? in_rule(settings.in) : QString(),
                      countdown ? out_rule(settings.out) : QString(), match_length(settings),
                      teams.join(tr(" v ", "between the names of the teams")), first_throw};
    // Drops every empty part; e.g. a straight-in, one-leg, double-out 501 with a random first
    // throw reads "501 · double out · Anna v Ben · first throw at random".
    parts.removeAll(QString());
    return parts.join(kSeparator);
}

QString MatchWords::name_problem(const quendel::NameProblem& problem) {
    switch (problem.kind) {
        case quendel::NameProblem::Kind::Empty: return tr("Enter a name");
        case quendel::NameProblem::Kind::TooLong: return tr("At most %1 characters").arg(quendel::kMaxNameLength);
        case quendel::NameProblem::Kind::SameAsTeam: return tr("Same name as team %1").arg(problem.same_as_team);
        case quendel::NameProblem::Kind::None: break;
    }
    return {};
}

QString MatchWords::dart(const Dart& dart) {
    switch (dart.segment) {
        case Dart::Segment::Single: return tr("Single %1").arg(dart.number);
        case Dart::Segment::Double: return tr("Double %1").arg(dart.number);
        case Dart::Segment::Treble: return tr("Treble %1").arg(dart.number);
        case Dart::Segment::Bull: return tr("Bull");
        case Dart::Segment::DoubleBull: return tr("Double Bull");
        case Dart::Segment::Miss: return tr("Miss");
    }
    return {};
}

QString MatchWords::action(const quendel::Action& action) {
    switch (action.kind) {
        case quendel::Action::Kind::Dart: return dart(action.dart);
        case quendel::Action::Kind::PlayerChange: return tr("Player Change");
        case quendel::Action::Kind::Total: return tr("Total %1").arg(action.total.points);
    }
    return {};
}

QString MatchWords::dart_short(const Dart& dart) {
    switch (dart.segment) {
        // A single is the bare number, as in "20", with no tr.
        case Dart::Segment::Single: return QString::number(dart.number);
        case Dart::Segment::Double: return tr("D%1", "a double, short").arg(dart.number);
        case Dart::Segment::Treble: return tr("T%1", "a treble, short").arg(dart.number);
        case Dart::Segment::Bull: return tr("Bull");
        case Dart::Segment::DoubleBull: return tr("DBull", "the double bull, short");
        case Dart::Segment::Miss: return tr("Miss");
    }
    return {};
}

QString MatchWords::darts_short(const std::vector<Dart>& darts) {
    QStringList texts;
    for (const Dart& dart : darts) texts << dart_short(dart);
    return texts.join(' ');
}

QString MatchWords::turn(const quendel::MatchPlay& match, const quendel::TurnDarts& turn) {
    // Shows nothing for an empty turn not entered by total, or for a team that is not a team slot;
    // teams count from 1, hence names[team - 1].
    if ((turn.darts.empty() && !turn.by_total) || !quendel::is_team_slot(turn.team)) return {};
    QString text = QString::fromStdString(match.settings().names[static_cast<std::size_t>(turn.team - 1)]) + ':';
    // A visit entered by total has no darts to list, so it shows the entered score, then Bust if
    // it busted.
    if (turn.by_total) {
        return text + QStringLiteral("  ") + tr("Total %1").arg(turn.scored) +
               (turn.bust ? QStringLiteral("   ") + tr("Bust") : QString());
    }
    for (const Dart& dart : turn.darts) text += QStringLiteral("  ") + dart_short(dart);
    // The points or Bust are added only in 301 and 501; e.g. T20, 5, Miss reads "Team 1:  T20  5
    // Miss   = 65", while Cricket shows the darts alone.
    if (quendel::is_countdown_game(match.settings().game)) {
        text += turn.bust ? QStringLiteral("   ") + tr("Bust") : QStringLiteral("   = %1").arg(turn.points());
    }
    return text;
}

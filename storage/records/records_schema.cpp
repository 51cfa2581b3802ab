#include "records/records_schema.h"

namespace quendel {

namespace {

// Version 1. Dates are milliseconds since 1970 in UTC. The rules are stored by name
// ('501', 'Double', 'CutThroat') so the file explains itself; a dart's segment is the number of
// Dart::Segment (0 miss, 1 single, 2 double, 3 treble, 4 bull, 5 double bull).
// Visits and darts are kept in their leg's order by their primary keys (WITHOUT ROWID), which
// also serve every lookup by leg, so they need no index of their own.
const std::vector<std::string> kVersion1 = {
    R"(CREATE TABLE players (
         id INTEGER PRIMARY KEY,
         name TEXT NOT NULL UNIQUE))",
    R"(CREATE TABLE matches (
         id INTEGER PRIMARY KEY,
         uid TEXT NOT NULL UNIQUE,
         played_at INTEGER NOT NULL,
         game TEXT NOT NULL,
         teams INTEGER NOT NULL,
         in_rule TEXT NOT NULL,
         out_rule TEXT NOT NULL,
         cricket_variant TEXT NOT NULL,
         legs_to_win_set INTEGER NOT NULL,
         sets_to_win_match INTEGER NOT NULL,
         winner INTEGER NOT NULL))",
    R"(CREATE INDEX matches_by_date ON matches (played_at))",
    R"(CREATE TABLE match_teams (
         match_id INTEGER NOT NULL REFERENCES matches (id) ON DELETE CASCADE,
         team INTEGER NOT NULL,
         player_id INTEGER NOT NULL REFERENCES players (id),
         PRIMARY KEY (match_id, team)) WITHOUT ROWID)",
    R"(CREATE INDEX match_teams_by_player ON match_teams (player_id, match_id))",
    R"(CREATE TABLE legs (
         id INTEGER PRIMARY KEY,
         match_id INTEGER NOT NULL REFERENCES matches (id) ON DELETE CASCADE,
         number INTEGER NOT NULL,
         set_number INTEGER NOT NULL,
         leg_number INTEGER NOT NULL,
         starter INTEGER NOT NULL,
         winner INTEGER NOT NULL,
         darts INTEGER NOT NULL,
         UNIQUE (match_id, number)))",
    R"(CREATE TABLE visits (
         leg_id INTEGER NOT NULL REFERENCES legs (id) ON DELETE CASCADE,
         number INTEGER NOT NULL,
         team INTEGER NOT NULL,
         score_before INTEGER NOT NULL,
         bust INTEGER NOT NULL,
         won_leg INTEGER NOT NULL,
         PRIMARY KEY (leg_id, number)) WITHOUT ROWID)",
    R"(CREATE TABLE darts (
         leg_id INTEGER NOT NULL,
         visit INTEGER NOT NULL,
         number INTEGER NOT NULL,
         segment INTEGER NOT NULL,
         face INTEGER NOT NULL,
         scored INTEGER NOT NULL,
         marks INTEGER NOT NULL,
         PRIMARY KEY (leg_id, visit, number),
         FOREIGN KEY (leg_id, visit) REFERENCES visits (leg_id, number) ON DELETE CASCADE) WITHOUT ROWID)",
};

// Version 2: the figures of each team in each match, worked out from its darts when the match is
// recorded, so the statistics window reads one row per match instead of every dart. The player
// is the one of match_teams (same match and team), so renaming and merging need no change here.
// The step to version 3 fills it for the matches recorded before (count_whole_visits).
const std::vector<std::string> kVersion2 = {
    R"(CREATE TABLE match_figures (
         match_id INTEGER NOT NULL REFERENCES matches (id) ON DELETE CASCADE,
         team INTEGER NOT NULL,
         legs_played INTEGER NOT NULL,
         darts INTEGER NOT NULL,
         points INTEGER NOT NULL,
         first_nine_darts INTEGER NOT NULL,
         first_nine_points INTEGER NOT NULL,
         checkout_darts INTEGER NOT NULL,
         legs_won INTEGER NOT NULL,
         visits_100 INTEGER NOT NULL,
         visits_140 INTEGER NOT NULL,
         visits_180 INTEGER NOT NULL,
         highest_finish INTEGER NOT NULL,
         fewest_darts_won INTEGER NOT NULL,
         marks INTEGER NOT NULL,
         PRIMARY KEY (match_id, team)) WITHOUT ROWID)",
};

// Version 3: each visit's length, the darts it counts as leagues count them: three for a visit
// that did not win its leg however it ended (a bust, Player Change, even before the first dart,
// which is kept as a visit with no darts), the darts used for the one that won it. The darts
// entered are the visit's rows in darts; a leg's darts are the sum of its visits' lengths. The
// step brings the matches already recorded to that count (count_whole_visits, after these
// statements) and works out their figures again.
const std::vector<std::string> kVersion3 = {
    R"(ALTER TABLE visits ADD COLUMN length INTEGER NOT NULL DEFAULT 0)",
};

// Version 4: each player's number of matches, kept by the database itself as matches are
// recorded, re-recorded, deleted and moved by a merge, so the list of players reads one row per
// player instead of every team of every match. A player counts a match once.
const std::vector<std::string> kVersion4 = {
    R"(ALTER TABLE players ADD COLUMN matches INTEGER NOT NULL DEFAULT 0)",
    R"(UPDATE players SET matches = (SELECT count(DISTINCT match_id) FROM match_teams WHERE player_id = players.id))",
    R"(CREATE TRIGGER player_joins_match AFTER INSERT ON match_teams
         WHEN NOT EXISTS (SELECT 1 FROM match_teams
                          WHERE player_id = NEW.player_id AND match_id = NEW.match_id AND team <> NEW.team)
         BEGIN UPDATE players SET matches = matches + 1 WHERE id = NEW.player_id; END)",
    R"(CREATE TRIGGER player_leaves_match AFTER DELETE ON match_teams
         WHEN NOT EXISTS (SELECT 1 FROM match_teams WHERE player_id = OLD.player_id AND match_id = OLD.match_id)
         BEGIN UPDATE players SET matches = matches - 1 WHERE id = OLD.player_id; END)",
    R"(CREATE TRIGGER player_moves_match AFTER UPDATE OF player_id ON match_teams
         WHEN OLD.player_id <> NEW.player_id
         BEGIN
           UPDATE players SET matches = matches - 1 WHERE id = OLD.player_id AND NOT EXISTS
             (SELECT 1 FROM match_teams WHERE player_id = OLD.player_id AND match_id = OLD.match_id);
           UPDATE players SET matches = matches + 1 WHERE id = NEW.player_id AND NOT EXISTS
             (SELECT 1 FROM match_teams WHERE player_id = NEW.player_id AND match_id = NEW.match_id AND team <> NEW.team);
         END)",
};

// Version 5: a visit entered as its total, its darts unknown: `total` holds its points as entered
// (NULL for a visit entered dart by dart, whose darts are its rows in darts) and it has no rows
// in darts; its length is the darts it counts. `at_double` is the darts it threw at a double
// (double out), which the checkout percentage counts.
const std::vector<std::string> kVersion5 = {
    R"(ALTER TABLE visits ADD COLUMN total INTEGER)",
    R"(ALTER TABLE visits ADD COLUMN at_double INTEGER NOT NULL DEFAULT 0)",
};

}  // namespace

const std::vector<std::vector<std::string>>& records_schema_steps() {
    static const std::vector<std::vector<std::string>> steps = {kVersion1, kVersion2, kVersion3, kVersion4, kVersion5};
    return steps;
}

}  // namespace quendel

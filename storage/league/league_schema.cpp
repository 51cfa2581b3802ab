/*
 * Holds the SQL that makes the league server's tables, and the list of those tables' names.
 * league_schema_steps returns one list of statements per version step, indexed by the version it
 * starts from, and LeagueServer::prepare_tables runs list v to bring a server from version v to v
 * + 1. kVersion1 is step 0: players, matches, each match's teams, legs, visits, darts and a log of
 * league changes. Deleting a match cascades through its teams and legs, and from legs through
 * visits down to darts.
 */
#include "league/league_schema.h"

namespace quendel {

namespace {

// Version 1: the tables of the board's records, as the boards write them, a match keyed by its
// uid. Each board reads them as it reads its own file. The ids are the server's own.
// league_changes gets a row for each rename, merge or delete, so boards know to look again.
const std::vector<std::string> kVersion1 = {
    R"(CREATE TABLE players (
         id BIGSERIAL PRIMARY KEY,
         name TEXT NOT NULL UNIQUE))",
    R"(CREATE TABLE matches (
         id BIGSERIAL PRIMARY KEY,
         uid TEXT NOT NULL UNIQUE,
         played_at BIGINT NOT NULL,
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
         match_id BIGINT NOT NULL REFERENCES matches (id) ON DELETE CASCADE,
         team INTEGER NOT NULL,
         player_id BIGINT NOT NULL REFERENCES players (id),
         PRIMARY KEY (match_id, team)))",
    R"(CREATE INDEX match_teams_by_player ON match_teams (player_id, match_id))",
    R"(CREATE TABLE legs (
         id BIGSERIAL PRIMARY KEY,
         match_id BIGINT NOT NULL REFERENCES matches (id) ON DELETE CASCADE,
         number INTEGER NOT NULL,
         set_number INTEGER NOT NULL,
         leg_number INTEGER NOT NULL,
         starter INTEGER NOT NULL,
         winner INTEGER NOT NULL,
         darts INTEGER NOT NULL,
         UNIQUE (match_id, number)))",
    R"(CREATE TABLE visits (
         leg_id BIGINT NOT NULL REFERENCES legs (id) ON DELETE CASCADE,
         number INTEGER NOT NULL,
         team INTEGER NOT NULL,
         score_before INTEGER NOT NULL,
         bust INTEGER NOT NULL,
         won_leg INTEGER NOT NULL,
         length INTEGER NOT NULL,
         PRIMARY KEY (leg_id, number)))",
    R"(CREATE TABLE darts (
         leg_id BIGINT NOT NULL,
         visit INTEGER NOT NULL,
         number INTEGER NOT NULL,
         segment INTEGER NOT NULL,
         face INTEGER NOT NULL,
         scored INTEGER NOT NULL,
         marks INTEGER NOT NULL,
         PRIMARY KEY (leg_id, visit, number),
         FOREIGN KEY (leg_id, visit) REFERENCES visits (leg_id, number) ON DELETE CASCADE))",
    R"(CREATE TABLE league_changes (
         id BIGSERIAL PRIMARY KEY,
         made_at TIMESTAMPTZ NOT NULL DEFAULT now(),
         what TEXT NOT NULL))",
};

}  // namespace

// A function-local static, built once on first call. Index v holds the statements from version v
// to v + 1, so the list must have kLeagueSchemaVersion entries, because prepare_tables reads
// steps[v] for every v below it. A later version is added as a new list after kVersion1, since
// servers already at 1 never run kVersion1 again.
const std::vector<std::vector<std::string>>& league_schema_steps() {
    static const std::vector<std::vector<std::string>> steps = {kVersion1};
    return steps;
}

// The seven tables that kVersion1 creates. league_schema, which prepare_tables makes itself, is
// not among them. A version that adds a table needs its name added here too.
const std::vector<std::string>& league_tables() {
    static const std::vector<std::string> tables = {"players", "matches", "match_teams", "legs", "visits", "darts",
                                                    "league_changes"};
    return tables;
}

}  // namespace quendel

#pragma once

#include <string>
#include <vector>

namespace quendel {

// The version of the league server's tables this program writes, kept in league_schema. A server
// at an earlier version is brought up to this one step by step by the first board that can; one
// at a later version (a newer program's) is only read.
inline constexpr int kLeagueSchemaVersion = 1;

// The statements that bring the server's tables from version `from` to `from + 1`; step 0 makes
// the tables of version 1 in an empty database.
const std::vector<std::vector<std::string>>& league_schema_steps();

// The tables a least-privilege league role reads and writes.
const std::vector<std::string>& league_tables();

}  // namespace quendel

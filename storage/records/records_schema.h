#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quendel {

// The version of the records' tables this program writes, kept in PRAGMA user_version. A
// database at an earlier version is brought up to this one step by step; one at a later
// version (a newer program's) is only read.
inline constexpr int kRecordsSchemaVersion = 5;

// Marks a database as this program's (PRAGMA application_id): "QNDL".
inline constexpr std::int32_t kRecordsApplicationId = 0x514E444C;

// The statements that bring the tables from version `from` to `from + 1`, one step for every
// version there has been: step 0 makes the tables of version 1 in an empty database.
const std::vector<std::vector<std::string>>& records_schema_steps();

}  // namespace quendel

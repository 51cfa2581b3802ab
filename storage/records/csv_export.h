#pragma once

#include <QString>

namespace quendel {

class RecordsDatabase;

// The files the export writes into the folder the user picks.
inline constexpr char kMatchesCsv[] = "matches.csv";  // one row per match
inline constexpr char kLegsCsv[] = "legs.csv";        // one row per leg
inline constexpr char kDartsCsv[] = "darts.csv";      // one row per dart, and one per visit passed
                                                      // before its first dart

// Writes every recorded match into the three files in folder (RFC 4180: a header row, quoted
// fields where needed, CRLF, UTF-8), oldest match first. Each file replaces an old one whole or
// not at all. Runs on the thread that opened the database.
bool export_records_csv(const RecordsDatabase& database, const QString& folder, QString* error = nullptr);

}  // namespace quendel
